#pragma once

#include "Runtime/Tasks/Prerequisites/TaskCompanion.h"

namespace ORV {

/// Flags its task in the shared data when it succeeds, which is what the prerequisite guards look for.
/// A later failure does not take the flag back.
class ORVTaskCompletionTracker final : public TaskCompanion {
public:
    bool requirePerfectSuccess = true;
    std::string customTrackingKey; ///< The guards know only the default key.
    bool trackCompletionState = true;
    bool trackCompletionTime = true;
    Engine::Event<std::string> onCompletionTracked; ///< With the flag's key.

    bool ShouldTrackCompletion(TaskCompletionState state) const;

    // These touch the flag alone, and raise nothing.
    void ManuallyMarkCompleted();
    void ManuallyMarkIncomplete();

    bool IsMarkedCompleted() const { return IsFlagSet(trackingKey); }
    const std::string& GetTrackingKey() const { return trackingKey; }

    static void Describe(Engine::Type<ORVTaskCompletionTracker>& type);

private:
    void OnSetUp() override;
    void OnMissingManager() const override;

    void OnTaskCompleted(const TaskCompletionData& report);
    void TrackCompletion(const TaskCompletionData& report);

    std::string trackingKey;
};

} // namespace ORV
