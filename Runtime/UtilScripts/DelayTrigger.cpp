/*
 * Raises an action after a wait that runs as a routine, with at most one wait pending at a time.
 * The `wait` handle is the shared state: it tells whether a trigger is active, and starting,
 * cancelling and disabling all work through it.
 */
#include "Runtime/UtilScripts/DelayTrigger.h"

namespace ORV {

using namespace Engine;

void DelayTrigger::Trigger(bool force) {
    // A forced call goes on to `Restart`, which discards the time already waited and begins the
    // full delay again.
    if (IsTriggerActive() && !force) return Log().Info("Trigger already active, ignoring call");
    Restart(delay, "Delay completed, triggering action");
    Log().Info("Starting trigger with {0} second delay", delay);
}

void DelayTrigger::TriggerWithCustomDelay(float customDelay) {
    Restart(customDelay, "Custom delay completed, triggering action");
    Log().Info("Starting trigger with custom {0} second delay", customDelay);
}

void DelayTrigger::TriggerImmediate() {
    // Drops a pending wait first; otherwise the action would be raised now and again when that
    // wait ended.
    CancelTrigger();
    Log().Info("Immediate trigger");
    action.Raise();
}

void DelayTrigger::CancelTrigger() {
    if (!IsTriggerActive()) return;
    wait.Stop();
    Log().Info("Trigger cancelled");
}

void DelayTrigger::Describe(Type<DelayTrigger>& type) {
    type.Field("delay", &DelayTrigger::delay).Tooltip("Seconds before the action is raised");
    type.Field("action", &DelayTrigger::action);
    type.Field("logTriggerEvents", &DelayTrigger::logTriggerEvents);

    type.Operation("Trigger", &DelayTrigger::Trigger).Defaults(false);
    type.Operation("TriggerWithCustomDelay", &DelayTrigger::TriggerWithCustomDelay);
    type.Operation("TriggerImmediate", &DelayTrigger::TriggerImmediate);
    type.Operation("CancelTrigger", &DelayTrigger::CancelTrigger);
    type.Operation("IsTriggerActive", &DelayTrigger::IsTriggerActive);
    type.Operation("GetRemainingTime", &DelayTrigger::GetRemainingTime);
}

void DelayTrigger::Restart(float seconds, std::string endMessage) {
    // The old wait must end before its handle is overwritten, as `CancelTrigger` can reach only
    // the wait held there.
    wait.Stop();
    wait = StartRoutine(TriggerAfterDelay(seconds, std::move(endMessage)));
}

// The message is taken by value because the coroutine keeps its own parameters while suspended. A
// reference could outlive the string that `Restart` passes.
Routine DelayTrigger::TriggerAfterDelay(float seconds, std::string endMessage) {
    co_await Seconds(seconds);
    wait = {}; // Before the action, so that it can trigger again.
    Log().Info(endMessage);
    action.Raise();
}

} // namespace ORV
