/*
 * Forwards interactions and values to a task only if its prerequisites were met when first asked.
 * The first call of an attempt runs the check, and later calls reuse the stored verdict until a
 * start or reset clears it. The alarm belongs to the check, so further refused signals are only
 * logged.
 */
#include "Runtime/Tasks/Prerequisites/ORVInteractionBlocker.h"

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

void ORVInteractionBlocker::SignalInteractionIfAllowed(std::string_view interactionId) {
    if (!ArePrerequisitesMet()) return Log().Warning("Blocked interaction: {0}", interactionId);
    if (targetTask) targetTask->SignalInteraction(interactionId);
}

void ORVInteractionBlocker::SubmitValueIfAllowed(float value) {
    if (!ArePrerequisitesMet()) return Log().Warning("Blocked value submission: {0}", value);
    if (targetTask) targetTask->SubmitValue(value);
}

bool ORVInteractionBlocker::ArePrerequisitesMet() {
    // If a missing prerequisite is completed after a refusal, the next signal is still refused,
    // because the stored verdict is not worked out again before `Rearm`.
    if (!hasCheckedOnce) CheckPrerequisites();
    return prerequisitesMet;
}

void ORVInteractionBlocker::Describe(Type<ORVInteractionBlocker>& type) {
    using Self = ORVInteractionBlocker;
    type.Include<PrerequisiteGuard>();
    type.Field("blockedInteractionMessage", &Self::blockedInteractionMessage);
    type.Field("warningIndicator", &Self::warningIndicator);
    type.Field("blockedAudioClip", &Self::blockedAudioClip);
    type.Field("enableDebugLogging", &Self::enableDebugLogging);
    type.Field("onInteractionBlocked", &Self::onInteractionBlocked);
    type.Field("onPrerequisitesVerified", &Self::onPrerequisitesVerified);

    type.Operation("SignalInteractionIfAllowed", &Self::SignalInteractionIfAllowed);
    type.Operation("SubmitValueIfAllowed", &Self::SubmitValueIfAllowed);
    type.Operation("ArePrerequisitesMet", &Self::ArePrerequisitesMet);
    type.Operation("ResetPrerequisiteCheck", &Self::ResetPrerequisiteCheck);
}

// Leaves the indicator alone, so a warning that is showing when the task starts runs its full
// time. `Reset` hides it first.
void ORVInteractionBlocker::Rearm(std::string_view message) {
    hasCheckedOnce = false;
    prerequisitesMet = false;
    Log().Info(message);
}

void ORVInteractionBlocker::Reset(std::string_view message) {
    HideWarning();
    Rearm(message);
}

void ORVInteractionBlocker::CheckPrerequisites() {
    // Set before any event is raised, so that a handler which asks `ArePrerequisitesMet` gets the
    // verdict instead of starting another check.
    hasCheckedOnce = true;
    prerequisitesMet = true;
    // The pass is stored like any verdict: a switch to Evaluation later in the attempt does not
    // bring the check back.
    if (!IsEnforcing()) return Log().Info("Prerequisites check skipped - not in Assessment mode");
    if (prerequisiteTaskNames.empty()) return Log().Info("No prerequisites defined - allowing interaction");

    const auto unmet = FindUnmet();
    prerequisitesMet = unmet.empty();
    if (!prerequisitesMet) return HandleBlockedInteraction(unmet);
    Log().Info("✓ All prerequisites met - interactions allowed");
    onPrerequisitesVerified.Raise();
}

void ORVInteractionBlocker::HandleBlockedInteraction(const std::vector<std::string>& unmet) {
    const std::string missing = Join(unmet, ", ");
    Log().Warning("✗ INTERACTION BLOCKED - Unmet prerequisites: {0}", missing);
    RaiseAlarm(onInteractionBlocked, blockedInteractionMessage, missing, kDefaultWarningSeconds);
    // Without this setting the task is not failed; it stays as it is while its signals are held
    // back.
    if (triggerCriticalFailure) TriggerCriticalFailure(missing);
}

// Stores the flag before failing the task, so that a completion caused by the failure already
// finds it.
void ORVInteractionBlocker::TriggerCriticalFailure(const std::string& missing) {
    const std::string reason = FlagCriticalFailure(blockedInteractionMessage, missing);
    Log().Error("⚠️ CRITICAL FAILURE TRIGGERED: {0}", reason);
    FailTask();
}

} // namespace ORV
