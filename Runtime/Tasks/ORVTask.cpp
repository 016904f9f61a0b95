/*
 * Runs the life of one task: an attempt starts, signals and submitted values build up progress,
 * and the task then either retries internally or reports its completion. Pass, fail, value,
 * interaction and timeout outcomes all go through `CompleteTask`, which chooses between `Retry`
 * and `Finish`. `isActive` opens the task to signals, while `isCompleted` stops a second report
 * until the next start or reset. Events are raised synchronously in the middle of these steps, so
 * state is settled before a listener can call back in. `OnUpdate` supplies what depends on time:
 * the limit, and the check of a value that has stopped changing.
 */
#include "Runtime/Tasks/ORVTask.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"
#include "Runtime/Tasks/DataKeys.h"

namespace ORV {

using namespace Engine;
using enum TaskCompletionState;

namespace {

// Compares the whole word, ignoring case: "END" is final, while "end of step" is an ordinary
// failure that may be retried.
bool IsFinal(std::string_view failureType) {
    const std::string lowered = ToLower(failureType);
    return lowered == "end" || lowered == "terminal" || lowered == "sequence_end";
}

// The reason appears only for the two failure states. A timeout has its own fixed text, although
// its report still carries a reason.
std::string StateText(TaskCompletionState state, const std::string& failureReason) {
    switch (state) {
    case Success:
        return "Completed Successfully";
    case SuccessWithError:
        return "Completed with Errors";
    case Failure:
    case FailureWithRetry:
        return "Failed: " + failureReason;
    case Timeout:
        return "Timed Out";
    case Skipped:
        return "Skipped";
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return "Completed";
}

} // namespace

// The flags, start time and attempt number are set before the events, so a listener that signals a
// pass from `onTaskStarted` completes this attempt correctly. The attempt count goes up and is
// never set back, so a task started again after finishing on attempt 2 begins at attempt 3.
void ORVTask::StartTask() {
    if (isActive) return Log().Warning("Task {0} ({1}) is already active.", taskName, taskId);
    isActive = true;
    isCompleted = false;
    taskStartTime = Time::Now();
    ++currentAttemptCount;
    ClearProgress();
    ShowGuidance();
    onStateChanged.Raise("Started");
    onTaskStarted.Raise();
    Log().Info("Task started: {0} ({1}) - Attempt {2}", taskName, taskId, currentAttemptCount);
}

// Drops a running attempt without reporting a completion. Clearing `isActive` first means that
// later signals are ignored until `StartTask`.
void ORVTask::ResetTask() {
    isActive = false;
    isCompleted = false;
    ClearProgress();
    taskData.Clear();
    onTaskReset.Raise();
    Log().Info("Task reset: {0} ({1})", taskName, taskId);
}

void ORVTask::SignalPass() {
    if (isActive) CompleteTask(Success, {});
}

// The word given doubles as the failure reason in the state text, the log and the report.
void ORVTask::SignalFail(std::string_view failureType) {
    if (isActive) CompleteTask(IsFinal(failureType) ? Failure : FailureWithRetry, std::string(failureType));
}

void ORVTask::SignalPassWithError(const Value& errorData) {
    if (!isActive) return;
    // Stored before completing, because `Finish` puts the task's data into the report. Without a
    // value, an "error_data" entry from an earlier attempt stays as it was.
    if (errorData.HasValue()) SetTaskData("error_data", errorData);
    CompleteTask(SuccessWithError, {});
}

void ORVTask::SubmitValue(float value) {
    if (!isActive) return;
    lastSubmittedValue = value;
    lastValueSubmissionTime = Time::Now();
    // Each submission restarts the wait. With a stabilization time of 2, values at 10.0 and 11.5
    // lead to one check, of the second value, at the first update from 13.5 on.
    isValueStable = false;
    SetTaskData(DataKeys::kSubmittedValue, value);

    const auto metric = std::ranges::find(metrics, DataKeys::kSubmittedValue, &TaskMetric::metricName);
    if (metric != metrics.end()) metric->currentValue = value;
    // With no time to wait, the check happens inside this call instead of in a later `OnUpdate`.
    if (stabilizationTime <= 0) CheckValue();
}

void ORVTask::SignalInteraction(std::string_view interactionId) {
    if (!isActive) return;
    auto& list = requiredInteractions;
    const auto found = std::ranges::find(list, interactionId, &TaskInteraction::interactionId);
    if (found == list.end()) return Log().Warning("Unknown interaction '{0}' in task {1}", interactionId, taskName);

    // The first entry not yet completed is the one expected. An entry that needs several signals
    // therefore holds back those after it, and once all are completed nothing matches and a
    // further signal is refused.
    const auto expected = std::ranges::find(list, false, &TaskInteraction::IsCompleted);
    if (requireInteractionOrder && found != expected) {
        return Log().Warning("Wrong interaction order in {0}. Expected index {1}, got {2}", taskName,
                             expected - list.begin(), found - list.begin());
    }

    ++found->currentCount;
    // Counts accepted signals since progress was last cleared, not a position in the list: two
    // signals for one entry add 2.
    ++currentInteractionIndex;
    const TaskInteraction counted = *found; // A listener may restart the task.
    onInteractionCompleted.Raise(counted.interactionId);
    CheckInteractions();
    Log().Info("Interaction completed: {0} ({1}/{2})", counted.interactionId, counted.currentCount,
               counted.requiredCount);
}

Value ORVTask::GetTaskData(std::string_view key) const { return taskData.Get(key); }

// Works whether or not the task is active. The guidance is switched before the event, so listeners
// find the new mode already on display.
void ORVTask::SetMode(TaskMode mode) {
    if (mode == currentMode) return;
    currentMode = mode;
    ShowGuidance();
    onModeChanged.Raise(mode);
    Log().Info("Task {0} changed mode to {1}", taskName, mode);
}

bool ORVTask::ListsInteraction(std::string_view interactionId) const {
    return std::ranges::count(requiredInteractions, interactionId, &TaskInteraction::interactionId) > 0;
}

void ORVTask::Describe(Type<ORVTask>& type) {
    type.Group("Task Identity");
    type.Field("taskId", &ORVTask::taskId).Tooltip("Unique identifier for this task (auto-generated if empty)");
    type.Field("taskName", &ORVTask::taskName)
        .Tooltip("Human-readable task name - MUST match the taskName in the graph node");
    type.Field("taskType", &ORVTask::taskType).Tooltip("Type hint for the task behavior");

    type.Group("Completion Settings");
    type.Field("completionMode", &ORVTask::completionMode).Tooltip("How this task determines completion");
    type.Field("targetValue", &ORVTask::targetValue).Tooltip("Target value for ValueCheck mode");
    type.Field("tolerance", &ORVTask::tolerance).Tooltip("Acceptable tolerance range for value checks");
    type.Field("stabilizationTime", &ORVTask::stabilizationTime)
        .Tooltip("Time the value must remain stable before completion (seconds)");

    type.Group("Retry Settings");
    type.Field("allowRetries", &ORVTask::allowRetries)
        .Tooltip("Allow this task to retry internally without graph connections");
    type.Field("maxRetryAttempts", &ORVTask::maxRetryAttempts).Tooltip("Maximum retry attempts (0 = unlimited)");
    type.Field("timeLimit", &ORVTask::timeLimit).Tooltip("Time limit for task completion (0 = no limit)");

    type.Group("Interaction Requirements");
    type.Field("requiredInteractions", &ORVTask::requiredInteractions)
        .Tooltip("List of required interactions for completion");
    type.Field("requireAllInteractions", &ORVTask::requireAllInteractions)
        .Tooltip("All interactions must be completed");
    type.Field("requireInteractionOrder", &ORVTask::requireInteractionOrder)
        .Tooltip("Interactions must occur in the specified order");

    type.Group("Performance Metrics");
    type.Field("metrics", &ORVTask::metrics).Tooltip("Metrics to track during task execution");

    type.Group("Mode-Specific Settings");
    type.Field("guidedSettings", &ORVTask::guidedSettings).Tooltip("Settings for Guided mode");
    type.Field("evaluationSettings", &ORVTask::evaluationSettings).Tooltip("Settings for Evaluation mode");
    type.Field("exploreSettings", &ORVTask::exploreSettings).Tooltip("Settings for Explore mode");

    type.Group("UI References");
    type.Field("instructionsText", &ORVTask::instructionsText).Tooltip("Text component for displaying instructions");
    type.Field("completionIndicator", &ORVTask::completionIndicator)
        .Tooltip("Shown when the task completes successfully");
    type.Field("failureIndicator", &ORVTask::failureIndicator).Tooltip("Shown when the task fails");
    type.Field("hintObjects", &ORVTask::hintObjects).Tooltip("Objects to highlight as hints");

    type.Group("Debug");
    type.Field("enableDebugLogging", &ORVTask::enableDebugLogging).Tooltip("Enable detailed debug logging");

    type.Group("Events");
    type.Field("onTaskStarted", &ORVTask::onTaskStarted).Tooltip("Called when the task starts");
    type.Field("onTaskCompleted", &ORVTask::onTaskCompleted).Tooltip("Called when the task completes");
    type.Field("onRetryAttempt", &ORVTask::onRetryAttempt).Tooltip("Called when a retry attempt occurs");
    type.Field("onProgressUpdated", &ORVTask::onProgressUpdated).Tooltip("Called when progress updates");
    type.Field("onStateChanged", &ORVTask::onStateChanged).Tooltip("Called when task state changes");
    type.Field("onModeChanged", &ORVTask::onModeChanged).Tooltip("Called when the task mode changes");
    type.Field("onInteractionCompleted", &ORVTask::onInteractionCompleted)
        .Tooltip("Called when an interaction completes");
    type.Field("onTaskReset", &ORVTask::onTaskReset).Tooltip("Called when the task is reset");

    // These are private; `Describe` can name them because it is a member.
    type.State("isActive", &ORVTask::isActive);
    type.State("isCompleted", &ORVTask::isCompleted);
    type.State("currentInteractionIndex", &ORVTask::currentInteractionIndex);
    type.State("taskData", &ORVTask::taskData);

    type.Operation("StartTask", &ORVTask::StartTask);
    type.Operation("ResetTask", &ORVTask::ResetTask);
    type.Operation("SignalPass", &ORVTask::SignalPass);
    type.Operation("SignalFail", &ORVTask::SignalFail);
    type.Operation("SignalPassWithError", &ORVTask::SignalPassWithError).Defaults(nullptr);
    type.Operation("SubmitValue", &ORVTask::SubmitValue);
    type.Operation("SignalInteraction", &ORVTask::SignalInteraction);
    type.Operation("SetTaskData", &ORVTask::SetTaskData);
    type.Operation("GetTaskData", &ORVTask::GetTaskData);
    type.Operation("SetMode", &ORVTask::SetMode);
    type.Operation("GetCurrentMode", &ORVTask::GetCurrentMode);
    type.Operation("IsActive", &ORVTask::IsActive);
    type.Operation("IsCompleted", &ORVTask::IsCompleted);
    type.Operation("GetAttemptCount", &ORVTask::GetAttemptCount);
    type.Operation("GetElapsedTime", &ORVTask::GetElapsedTime);
    type.Operation("ListsInteraction", &ORVTask::ListsInteraction);
}

// An id that was already set is kept, so references to it by id still hold. Clearing progress here
// also hides both indicators before the first start.
void ORVTask::InitializeTask() {
    if (taskId.empty()) taskId = Random::Guid();
    ClearProgress();
    Log().Info("Task initialized: {0} ({1})", taskName, taskId);
}

// Leaves `isActive`, the start time and the task's data alone, so the retry runs on under the same
// time limit. `Retry` has already raised the count, so the log names the new attempt.
void ORVTask::ResetTaskForRetry() {
    ClearProgress();
    onTaskStarted.Raise();
    Log().Info("Task '{0}' reset for retry (attempt {1})", taskName, currentAttemptCount);
}

// The first test allows one report per start, even if a listener completed the task during an
// event. Only `FailureWithRetry` can lead to a retry; with `allowRetries` off it is reported in
// that state. With a maximum of 3, failures on attempts 1 and 2 retry, and the one on attempt 3
// becomes a final `Failure` whose reason starts "Max retries exceeded (3)".
void ORVTask::CompleteTask(TaskCompletionState completionState, std::string failureReason) {
    if (isCompleted) return;
    if (completionState != FailureWithRetry || !allowRetries) return Finish(completionState, std::move(failureReason));
    if (maxRetryAttempts == 0 || currentAttemptCount < maxRetryAttempts) return Retry(failureReason);

    Log().IfOn().Warning("Task '{0}' exceeded max retry attempts ({1}). Marking as terminal failure.", taskName,
                         maxRetryAttempts);
    Finish(Failure, Format("Max retries exceeded ({0}): {1}", maxRetryAttempts, failureReason));
}

const TaskModeSettings& ORVTask::GetCurrentModeSettings() const {
    if (currentMode == TaskMode::Evaluation) return evaluationSettings;
    return currentMode == TaskMode::Explore ? exploreSettings : guidedSettings;
}

void ORVTask::OnUpdate() {
    if (!isActive) return;
    // Tested before the value, so a value that settles in the same update as the limit comes too
    // late. A timeout is never retried.
    if (timeLimit > 0 && GetElapsedTime() >= timeLimit) return CompleteTask(Timeout, "Time limit exceeded");

    if (completionMode != TaskCompletionMode::ValueCheck || !lastValueSubmissionTime || isValueStable) return;
    // Once set, the flag keeps a value from being checked again on later updates; the next
    // submission clears it.
    isValueStable = Time::Now() - *lastValueSubmissionTime >= stabilizationTime;
    if (isValueStable) CheckValue();
}

void ORVTask::ClearProgress() {
    currentInteractionIndex = 0;
    isValueStable = false;
    // Forgetting the time keeps a value from a previous attempt from being checked in the next
    // one. The task's data is not progress and stays.
    lastValueSubmissionTime.reset();
    for (TaskInteraction& interaction : requiredInteractions) interaction.currentCount = 0;
    for (TaskMetric& metric : metrics) metric.currentValue = 0;
    ShowIndicators(false, false);
}

// The tolerance includes its bounds: with target 10 and tolerance 0.5, both 9.5 and 10.5 succeed,
// while 10.75 completes with an error. Neither outcome is retried.
void ORVTask::CheckValue() {
    if (std::abs(lastSubmittedValue - targetValue) <= tolerance) CompleteTask(Success, {});
    else CompleteTask(SuccessWithError, "Value outside tolerance");
}

void ORVTask::CheckInteractions() {
    // Outside interaction mode, signals are counted but never complete the task, and progress is
    // reported as 0. The test for an empty list also protects the division below.
    if (completionMode != TaskCompletionMode::Interaction || requiredInteractions.empty())
        return onProgressUpdated.Raise(0);

    // Counted afresh after the event, whose listeners may have failed the attempt.
    const auto complete = [&] { return std::ranges::count_if(requiredInteractions, &TaskInteraction::IsCompleted); };
    // Progress is the share of completed entries, not of signals: one completed out of four gives
    // 0.25. If not all are required, that one is already enough to finish.
    onProgressUpdated.Raise(static_cast<float>(complete()) / static_cast<float>(requiredInteractions.size()));
    if (complete() >= (requireAllInteractions ? CountOf(requiredInteractions) : 1)) CompleteTask(Success, {});
}

// The task stays active and `onTaskCompleted` is not raised, so whoever follows completions does
// not see the failed attempt. Its reason goes only to the log. The event comes before the
// increment so that it carries the number of the attempt that failed.
void ORVTask::Retry(const std::string& failureReason) {
    Log().Info("Task '{0}' failed (attempt {1}/{2}). Retrying internally...", taskName, currentAttemptCount,
               maxRetryAttempts == 0 ? "∞" : std::to_string(maxRetryAttempts));
    Log().Info("  Failure reason: {0}", failureReason);
    onRetryAttempt.Raise(currentAttemptCount);
    ++currentAttemptCount;
    ResetTaskForRetry();
}

void ORVTask::Finish(TaskCompletionState state, std::string failureReason) {
    // Set before anything is raised: further signals are ignored, and a listener can call
    // `StartTask` without being turned away as already active.
    isActive = false;
    isCompleted = true;
    ShowOutcome(state, failureReason);

    TaskCompletionData report(taskId, state);
    report.failureReason = std::move(failureReason);
    // Worked out directly because `GetElapsedTime` gives 0 once `isActive` is false. It runs from
    // `StartTask`, so it includes all internal retries.
    report.completionTime = Time::Now() - taskStartTime;
    report.attemptCount = currentAttemptCount;
    report.data = taskData;
    // The report is filled in full beforehand, so a listener that restarts the task does not
    // change what the others receive.
    onTaskCompleted.Raise(report);
    Log().Info("Task completed: {0} ({1}) - State: {2}, Time: {3:F2}s", taskName, taskId, state, report.completionTime);
}

// When instructions are off the text object is hidden and keeps its old text. Empty references,
// including entries in the hint list, are skipped.
void ORVTask::ShowGuidance() {
    const TaskModeSettings& settings = GetCurrentModeSettings();
    if (instructionsText) {
        if (settings.showInstructions) instructionsText->text = settings.instructions;
        instructionsText->Object().SetActive(settings.showInstructions);
    }
    for (SceneObject* hint : hintObjects) {
        if (hint) hint->SetActive(settings.showObjectHighlight);
    }
}

void ORVTask::ShowIndicators(bool completion, bool failure) {
    if (completionIndicator) completionIndicator->SetActive(completion);
    if (failureIndicator) failureIndicator->SetActive(failure);
}

void ORVTask::ShowOutcome(TaskCompletionState state, const std::string& failureReason) {
    // The text is built only if someone listens.
    if (!onStateChanged.Listeners().empty()) onStateChanged.Raise(StateText(state, failureReason));
    // Only a plain success shows the completion indicator. A state that is neither that nor a
    // failure by `IsFailure` leaves both hidden, as `ClearProgress` set them.
    if (state == Success) ShowIndicators(true, false);
    else if (IsFailure(state)) ShowIndicators(false, true);
}

} // namespace ORV
