/*
 * Records a task's success in the run's shared data, where other tasks' guards can look it up.
 * Set-up fixes the key and subscribes to the task's completions; each report is then filtered by
 * its state, and an accepted one is stored with its details and announced. The manual marks skip
 * the filter and write straight to the same key.
 */
#include "Runtime/Tasks/Prerequisites/ORVTaskCompletionTracker.h"

#include "Runtime/Tasks/DataKeys.h"

namespace ORV {

using namespace Engine;

bool ORVTaskCompletionTracker::ShouldTrackCompletion(TaskCompletionState state) const {
    // `SuccessWithError` is the one state on which the two settings differ. Failures, timeouts and
    // skipped tasks count under neither.
    return requirePerfectSuccess ? state == TaskCompletionState::Success : IsSuccessful(state);
}

void ORVTaskCompletionTracker::ManuallyMarkCompleted() {
    Share(trackingKey, true);
    Log().Info("Manually marked as completed");
}

void ORVTaskCompletionTracker::ManuallyMarkIncomplete() {
    // Stores false instead of removing the entry; `IsFlagSet` gives false for a missing entry as
    // well.
    Share(trackingKey, false);
    Log().Info("Manually marked as incomplete");
}

void ORVTaskCompletionTracker::Describe(Type<ORVTaskCompletionTracker>& type) {
    using Self = ORVTaskCompletionTracker;
    type.Field("targetTask", &Self::targetTask).Tooltip("The task to track; the one on this object when left empty");
    type.Field("requirePerfectSuccess", &Self::requirePerfectSuccess).Tooltip("Do not count a success with errors");
    type.Field("customTrackingKey", &Self::customTrackingKey)
        .Tooltip("The flag's key; the task's name and _completed when left empty");
    type.Field("trackCompletionState", &Self::trackCompletionState);
    type.Field("trackCompletionTime", &Self::trackCompletionTime);
    type.Field("enableDebugLogging", &Self::enableDebugLogging);
    type.Field("onCompletionTracked", &Self::onCompletionTracked);

    type.Operation("ShouldTrackCompletion", &Self::ShouldTrackCompletion);
    type.Operation("ManuallyMarkCompleted", &Self::ManuallyMarkCompleted);
    type.Operation("ManuallyMarkIncomplete", &Self::ManuallyMarkIncomplete);
    type.Operation("IsMarkedCompleted", &Self::IsMarkedCompleted);
    type.Operation("GetTrackingKey", &Self::GetTrackingKey);
}

void ORVTaskCompletionTracker::OnSetUp() {
    // Worked out once, so a change to the custom key or the task's name after set-up does not move
    // the flag.
    trackingKey = customTrackingKey.empty() ? DataKeys::CompletionFlag(TaskName()) : customTrackingKey;
    targetTask->onTaskCompleted.Add(this, &ORVTaskCompletionTracker::OnTaskCompleted);
    Log().Info("Completion tracker initialized with key: {0}", trackingKey);
}

void ORVTaskCompletionTracker::OnMissingManager() const {
    LogWarning("Cannot find ORVSequenceManager - completion tracking will not work!");
}

void ORVTaskCompletionTracker::OnTaskCompleted(const TaskCompletionData& report) {
    if (ShouldTrackCompletion(report.completionState)) TrackCompletion(report);
    else Log().Info("Completion not tracked - state was {0}", report.completionState);
}

void ORVTaskCompletionTracker::TrackCompletion(const TaskCompletionData& report) {
    Share(trackingKey, true);
    // The details are filed under the task's name even when the flag has a custom key. For a task
    // named Gloves they are Gloves_completion_state, Gloves_completion_time and
    // Gloves_attempt_count.
    if (trackCompletionState) Share(TaskName() + "_completion_state", EnumName(report.completionState));
    if (trackCompletionTime) Share(TaskName() + "_completion_time", report.completionTime);
    Share(TaskName() + "_attempt_count", report.attemptCount);
    Log().Info("✓ Completion tracked: {0} = true (state: {1}, time: {2:F2}s)", trackingKey, report.completionState,
               report.completionTime);
    // Raised last, so that handlers find the flag and its details already stored.
    onCompletionTracked.Raise(trackingKey);
}

} // namespace ORV
