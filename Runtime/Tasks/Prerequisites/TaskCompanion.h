#pragma once

#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

/// A component that serves one task, and talks to its kind through the run's shared data.
class TaskCompanion : public Engine::Component {
public:
    Engine::Ref<ORVTask> targetTask;
    bool enableDebugLogging = false;

protected:
    /// In place of `OnCreate`, once the task and the sequence manager are found. Without either of them
    /// the component switches itself off instead.
    virtual void OnSetUp() = 0;
    virtual void OnMissingManager() const = 0;

    // Without a sequence manager nothing is stored, and no flag is set.
    void Share(std::string_view key, const Engine::Value& value) const;
    bool IsFlagSet(std::string_view key) const;

    const std::string& TaskName() const { return targetTask ? targetTask->taskName : Name(); }
    Engine::Logger Log() const { return Engine::Logger(enableDebugLogging, "[{0}] ", TaskName()).IfOn(); }

private:
    void OnCreate() final;

    Engine::Ref<ORVSequenceManager> sequenceManager;
};

} // namespace ORV
