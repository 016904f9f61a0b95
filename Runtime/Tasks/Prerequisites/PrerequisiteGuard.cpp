/*
 * Tests prerequisites against completion flags in the run's shared data, and carries out the alarm
 * and the failure when some are unmet. A guard asks `IsEnforcing` first, then `FindUnmet`, and
 * passes the names it gets, joined into one text, to the alarm and the critical-failure entries. A
 * derived `OnSetUp` must call the one here, since it connects the task's start and reset to the
 * guard.
 */
#include "Runtime/Tasks/Prerequisites/PrerequisiteGuard.h"

#include "Runtime/Tasks/DataKeys.h"

namespace ORV {

using namespace Engine;

bool PrerequisiteGuard::CheckTaskCompleted(const std::string& taskName) const {
    // A task without a tracker, or whose tracker uses a custom key, has no flag under this key and
    // reads as not done.
    return IsFlagSet(DataKeys::CompletionFlag(taskName));
}

void PrerequisiteGuard::Describe(Type<PrerequisiteGuard>& type) {
    type.Field("targetTask", &PrerequisiteGuard::targetTask)
        .Tooltip("The task to protect; the one on this object when left empty");
    type.Field("prerequisiteTaskNames", &PrerequisiteGuard::prerequisiteTaskNames)
        .Tooltip("Tasks that must be completed first; each needs a completion tracker");
    type.Field("onlyEnforceInAssessmentMode", &PrerequisiteGuard::onlyEnforceInAssessmentMode)
        .Tooltip("Check only while the task is in Evaluation mode");
    type.Field("failureType", &PrerequisiteGuard::failureType).Tooltip("What the task is failed with");
    type.Field("triggerCriticalFailure", &PrerequisiteGuard::triggerCriticalFailure)
        .Tooltip("A violation ends the run at its next completion");
    // The indicator, the clip, the log switch and `onPrerequisitesVerified` are shared too, but each guard
    // lists them itself after its own message: a table keeps its fields in the order it is given, which is
    // the order that `orv describe` shows and that a component is written in.

    type.Operation("CheckTaskCompleted", &PrerequisiteGuard::CheckTaskCompleted);
}

void PrerequisiteGuard::OnSetUp() {
    // The source is made only if a clip is set by now. `RaiseAlarm` tests the source alone, so a
    // clip assigned later is not played.
    if (blockedAudioClip) audioSource = &Object().GetOrAddComponent<AudioSource>();
    targetTask->onTaskStarted.Add(this, &PrerequisiteGuard::OnTaskStarted);
    targetTask->onTaskReset.Add(this, &PrerequisiteGuard::OnTaskReset);
    // An indicator saved as active in the scene would otherwise show before any violation.
    HideWarning();
}

bool PrerequisiteGuard::IsEnforcing() const {
    // With the restriction on, a missing task counts as not being in Evaluation mode, so nothing
    // is enforced.
    return !onlyEnforceInAssessmentMode || (targetTask && targetTask->GetCurrentMode() == TaskMode::Evaluation);
}

// Goes through the whole list instead of stopping at the first miss, so that the message can name
// every missing task. The order is that of the list.
std::vector<std::string> PrerequisiteGuard::FindUnmet() const {
    std::vector<std::string> unmet;
    for (const std::string& name : prerequisiteTaskNames) {
        const bool met = CheckTaskCompleted(name);
        Log().Info("Prerequisite '{0}': {1}", name, met ? "✓ MET" : "✗ NOT MET");
        if (!met) unmet.push_back(name);
    }
    return unmet;
}

void PrerequisiteGuard::RaiseAlarm(const Event<std::string>& event, const std::string& message,
                                   const std::string& missing, float seconds) {
    // With the message "Stop" and two missing tasks, handlers get "Stop (Missing: Gloves,
    // Goggles)".
    event.Raise(Format("{0} (Missing: {1})", message, missing));
    if (warningIndicator) {
        warningIndicator->SetActive(true);
        CallAfter(seconds, [this] { HideWarning(); });
    }
    if (audioSource) audioSource->PlayOneShot(blockedAudioClip);
}

void PrerequisiteGuard::HideWarning() const {
    if (warningIndicator) warningIndicator->SetActive(false);
}

std::string PrerequisiteGuard::FlagCriticalFailure(const std::string& message, const std::string& missing) const {
    // With the default failure type and one missing task, Gloves, this is "prerequisite_not_met:
    // Gloves".
    std::string reason = failureType + ": " + missing;
    Share(DataKeys::kCriticalFailure, true);
    Share(DataKeys::kCriticalFailureReason, reason);
    Share(DataKeys::kCriticalFailureTask, TaskName());
    Share(DataKeys::kCriticalFailureMessage, message);
    return reason;
}

void PrerequisiteGuard::FailTask() const {
    // The task gets the bare failure type; the names of the missing tasks go only into the alarm,
    // the log and the shared data.
    if (targetTask) targetTask->SignalFail(failureType);
}

void PrerequisiteGuard::OnMissingManager() const {
    LogError("Cannot find ORVSequenceManager for prerequisite checking!");
}

} // namespace ORV
