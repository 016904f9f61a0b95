#pragma once

#include "Runtime/Tasks/ORVSequenceManager.h"

/// For wiring a scene: logs all that the task on its object does, and its status every 300 frames.
class ORVTaskDiagnostic final : public Engine::Component {
public:
    static void Describe(Engine::Type<ORVTaskDiagnostic>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void TestSignalPass();
    void TestSignalFail();
    void ForceLogStatus() const;

    /// False outside play, and without a task to signal.
    bool AnnounceTest(std::string_view signal) const;
    void LogMapping() const;
    void OnTaskCompleted(const ORV::TaskCompletionData& report) const;

    Engine::Ref<ORV::ORVTask> task;
    Engine::Ref<ORV::ORVSequenceManager> sequenceManager;
};
