/*
 * Takes the student from a running experience back to the lobby. OnStart looks up the
 * collaborators and listens for the end of the sequence, which sets the completed flag.
 * ReturnToLobby then reports the outcome from that flag, stops a sequence that is still active
 * and, after the optional delay, hands over to the transition manager. A second flag blocks
 * repeated calls while a return is pending or accepted.
 */
#include "Runtime/SceneManagement/LobbyReturnTrigger.h"

#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

using namespace Engine;

void LobbyReturnTrigger::ReturnToLobby() {
    if (_is_returning) return Log().Warning("Return already in progress, ignoring duplicate trigger");
    // Tested before the flag is set, so a failed call does not block a later one.
    if (!_transition_manager) {
        Log().Error("No SceneTransitionManager - cannot return to lobby!");
        return on_return_failed.Raise("No SceneTransitionManager found");
    }

    // Set before the event, so a listener that calls back into this method is turned away.
    _is_returning = true;
    on_return_initiated.Raise();
    Log().Info("Initiating return to lobby (experience completed: {0})", _experience_completed);
    // The outcome is reported before the sequence is stopped, so nothing the stop sets off can
    // change what was reported.
    if (finalize_reporting) FinalizeReporting();
    if (_sequence_manager && _sequence_manager->IsSequenceActive()) {
        _sequence_manager->StopSequence();
        Log().Info("Stopped active sequence before returning");
    }

    // With 0.5 the return runs half a second later; with 0 or less it runs within this call.
    if (return_delay > 0) CallAfter(return_delay, [this] { ExecuteReturn(); });
    else ExecuteReturn();
}

// Sets the flag whatever the sequence's state, even after a critical failure. It affects the
// report only if it comes before FinalizeReporting.
void LobbyReturnTrigger::MarkExperienceCompleted() {
    _experience_completed = true;
    Log().Info("Experience manually marked as completed");
}

void LobbyReturnTrigger::Describe(Type<LobbyReturnTrigger>& type) {
    using Self = LobbyReturnTrigger;
    type.Field("finalize_reporting", &Self::finalize_reporting).Tooltip("Close the experience record before returning");
    type.Field("early_exit_reason", &Self::early_exit_reason).Tooltip("Given when the sequence was not completed");
    type.Field("return_delay", &Self::return_delay)
        .Tooltip("Delay before initiating return (seconds, allows visual feedback)");
    type.Field("log_events", &Self::log_events);
    type.Field("on_return_initiated", &Self::on_return_initiated);
    type.Field("on_reporting_finalized", &Self::on_reporting_finalized);
    type.Field("on_return_failed", &Self::on_return_failed);

    type.Property("IsExperienceCompleted", &Self::IsExperienceCompleted);
    type.Operation("ReturnToLobby", &Self::ReturnToLobby);
    type.Operation("MarkExperienceCompleted", &Self::MarkExperienceCompleted);
}

void LobbyReturnTrigger::OnStart() {
    _transition_manager = Find<SceneTransitionManager>();
    _reporter = ORVReporter::Existing();
    _sequence_manager = FindNear<ORVSequenceManager>(*this);
    if (!_transition_manager) Log().Error("No SceneTransitionManager found! Cannot return to lobby.");
    if (!_sequence_manager)
        return Log().Warning(
            "No ORVSequenceManager found in scene. Experience completion tracking will not be automatic.");

    _sequence_manager->onSequenceCompleted.Add(this, &LobbyReturnTrigger::OnSequenceCompleted);
    Log().Info("Subscribed to sequence completion on {0}", _sequence_manager->experienceName);
}

void LobbyReturnTrigger::OnSequenceCompleted() {
    if (!_sequence_manager || _sequence_manager->HasCriticalFailure()) return;
    _experience_completed = true;
    Log().Info("Sequence completed - experience marked as successful");
}

void LobbyReturnTrigger::FinalizeReporting() {
    if (!_reporter) return Log().Warning("No ORVReporter found, skipping reporting finalization");
    // The configured exit reason is used only for a run not marked as completed.
    const std::string reason = _experience_completed ? "Experience completed successfully" : early_exit_reason;
    _reporter->CompleteExperienceTracking(_experience_completed, reason);
    on_reporting_finalized.Raise();
    Log().Info("Reporting finalized (success: {0}, reason: {1})", _experience_completed, reason);
}

void LobbyReturnTrigger::ExecuteReturn() {
    Log().Info("Executing ReturnToLobby via SceneTransitionManager");
    // The manager is tested again because a delay may have passed. A refusal clears the flag, so
    // the student can trigger the return again; an accepted return leaves it set.
    _is_returning = _transition_manager && _transition_manager->ReturnToLobby(true);
}

} // namespace ORV
