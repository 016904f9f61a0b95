#pragma once

#include "Runtime/Tasks/ORVSequenceManager.h"

/// For wiring a scene: editor commands that show what a sequence manager has bound and run.
class SequenceManagerDebugHelper final : public Engine::Component {
public:
    Engine::Ref<ORV::ORVSequenceManager> sequenceManager;
    Engine::Ref<ORV::ORVTask> taskToInspect;

    void DebugSequenceState() const;
    void CheckSpecificTask() const;

    /// Stops the run and binds the graph again.
    void ForceInitialize();

    static void Describe(Engine::Type<SequenceManagerDebugHelper>& type);

private:
    void OnStart() override;
};
