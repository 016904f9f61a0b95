#pragma once

#include "Runtime/Interaction/Presentation/MaterialTrigger.h"

/// A checklist of actions, each with a marker at its place in the scene.
class ActionHandler final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> transformList;
    Engine::Ref<Engine::SceneObject> prefabToInstantiate;
    std::vector<Engine::Ref<MaterialTrigger>> materialTriggers;
    Engine::Event<> OnAllActionsCompleted;

    /// The last action counts only after all the others, which may come in any order. It keeps its
    /// marker, and counts and raises the event again on every call.
    void MarkActionAsCompleted(int actionIndex);

    int CompletedActionsCount() const { return completedActionsCount; }

    static void Describe(Engine::Type<ActionHandler>& type);

private:
    struct Action {
        Engine::Ref<Engine::SceneObject> marker;
        bool completed = false;
    };

    void OnStart() override;

    void CompleteLastAction();

    std::vector<Action> actions;
    int completedActionsCount = 0;
};
