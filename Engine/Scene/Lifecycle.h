#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/StepList.h"

namespace Engine {

/// Takes a world's components from creation to destruction. Any step may change anything, so the state
/// is looked at afresh after each one, and nothing is freed before the frame is over.
class Lifecycle {
public:
    StepList physicsSteps{0};
    StepList updates{1};
    StepList lateUpdates{2};

    /// Runs the steps that bring a component in line with its switch and its object's activity.
    void Reconcile(Component& component);
    void Reconcile(std::vector<Component*> components);

    void StartPending();

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    void DestroyNow(SceneObject& object);

    /// Keeps something that has expired until no running call can be using it.
    void Bury(std::unique_ptr<Referable> remains) { graveyard.push_back(std::move(remains)); }

    /// Destroys what is doomed and frees what is buried.
    void EndFrame();

private:
    void SetStepping(Component& component, bool stepping);
    void DestroyNow(Component& component);
    static void NotifyDestroyed(Component& component);
    static void Expire(Component& component);

    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Referable>> graveyard;
};

} // namespace Engine
