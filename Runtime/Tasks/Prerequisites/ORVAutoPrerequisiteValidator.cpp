/*
 * Checks a task's prerequisites once per attempt and fails the task if one is missing. The task's
 * start arms the check, and the first interaction, or a submitted value seen by the poll in
 * `OnUpdate`, sets it off. The verdict then holds until the next start, a reset or a manual check.
 */
#include "Runtime/Tasks/Prerequisites/ORVAutoPrerequisiteValidator.h"

#include "Engine/Core/Text.h"
#include "Runtime/Tasks/DataKeys.h"

namespace ORV {

using namespace Engine;

void ORVAutoPrerequisiteValidator::ValidatePrerequisites() {
    if (hasValidatedOnce) return;
    isMonitoring = false;
    // Set before any event goes out, so that a handler which calls this method again returns at
    // once instead of raising a second alarm.
    hasValidatedOnce = true;
    // Passed is the verdict for both early returns below; only a list of unmet tasks turns it
    // round.
    prerequisitesPassed = true;
    if (!IsEnforcing()) return Log().Info("✓ Prerequisite check skipped - not in Assessment mode");
    if (prerequisiteTaskNames.empty()) return Log().Info("✓ No prerequisites defined");

    const auto unmet = FindUnmet();
    prerequisitesPassed = unmet.empty();
    if (!prerequisitesPassed) return HandleViolation(unmet);
    Log().Info("✓ All prerequisites met - task may proceed");
    onPrerequisitesVerified.Raise();
}

// Clears the latch alone, since the check works out the verdict afresh. A violation found this way
// raises the alarm and fails the task like any other.
void ORVAutoPrerequisiteValidator::ManuallyValidate() {
    hasValidatedOnce = false;
    ValidatePrerequisites();
}

// Stops the polling until the task starts again. An interaction can still set off a check, because
// `OnFirstInteraction` looks only at the latch.
void ORVAutoPrerequisiteValidator::ResetValidation() {
    hasValidatedOnce = false;
    prerequisitesPassed = false;
    isMonitoring = false;
    HideWarning();
}

void ORVAutoPrerequisiteValidator::Describe(Type<ORVAutoPrerequisiteValidator>& type) {
    using Self = ORVAutoPrerequisiteValidator;
    type.Include<PrerequisiteGuard>();
    type.Field("violationMessage", &Self::violationMessage);
    type.Field("warningIndicator", &Self::warningIndicator);
    type.Field("blockedAudioClip", &Self::blockedAudioClip);
    type.Field("warningDisplayDuration", &Self::warningDisplayDuration)
        .Tooltip("Seconds for which the indicator shows");
    type.Field("enableDebugLogging", &Self::enableDebugLogging);
    type.Field("onViolationDetected", &Self::onViolationDetected);
    type.Field("onPrerequisitesVerified", &Self::onPrerequisitesVerified);

    type.Operation("ValidatePrerequisites", &Self::ValidatePrerequisites);
    type.Operation("ManuallyValidate", &Self::ManuallyValidate);
    type.Operation("HavePrerequisitesPassed", &Self::HavePrerequisitesPassed);
    type.Operation("ResetValidation", &Self::ResetValidation);
}

void ORVAutoPrerequisiteValidator::OnSetUp() {
    // `targetTask` needs no test here: `OnCreate` calls this only after it has found the task.
    targetTask->onInteractionCompleted.Add(this, &ORVAutoPrerequisiteValidator::OnFirstInteraction);
    PrerequisiteGuard::OnSetUp();
}

void ORVAutoPrerequisiteValidator::OnUpdate() {
    // The first check clears `isMonitoring`, so the poll costs next to nothing for the rest of the
    // attempt.
    if (!isMonitoring || !targetTask || targetTask->completionMode != TaskCompletionMode::ValueCheck) return;

    // A value outlives retries, so the alarm would ring for ever over a task that the run's end left active.
    const bool isAbandoned = targetTask->IsActive() && !targetTask->IsEnabled();
    if (!isAbandoned && targetTask->GetTaskData(DataKeys::kSubmittedValue).HasValue()) ValidatePrerequisites();
}

void ORVAutoPrerequisiteValidator::OnTaskStarted() {
    hasValidatedOnce = false;
    prerequisitesPassed = false;
    isMonitoring = true;
    Log().Info("Prerequisite validator started monitoring");
}

void ORVAutoPrerequisiteValidator::OnTaskReset() {
    ResetValidation();
    Log().Info("Prerequisite validator reset");
}

void ORVAutoPrerequisiteValidator::OnFirstInteraction(const std::string& interactionId) {
    if (hasValidatedOnce) return;
    Log().Info("First interaction detected: {0} - validating prerequisites", interactionId);
    ValidatePrerequisites();
}

void ORVAutoPrerequisiteValidator::HandleViolation(const std::vector<std::string>& unmet) {
    const std::string missing = Join(unmet, ", ");
    Log().Error("✗✗✗ PREREQUISITE VIOLATION DETECTED ✗✗✗");
    Log().Error("Unmet prerequisites: {0}", missing);
    RaiseAlarm(onViolationDetected, violationMessage, missing, warningDisplayDuration);
    // The flag has to be stored before `FailTask`, because the sequence manager acts on it at the
    // next completion, which this very failure may bring about. Without the flag the task still
    // fails, but the run is not marked.
    if (triggerCriticalFailure) {
        FlagCriticalFailure(violationMessage, missing);
        Log().Error("⚠️ CRITICAL FAILURE TRIGGERED");
    }
    FailTask();
}

} // namespace ORV
