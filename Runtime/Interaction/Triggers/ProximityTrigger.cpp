/*
 * Measures the distance to a tagged target in each update and fires when it falls below the
 * threshold. Firing signals the optional task, raises the event and may deactivate the object, in
 * that order. The hasTriggered flag blocks further firing only together with triggerOnce.
 */
#include "Runtime/Interaction/Triggers/ProximityTrigger.h"

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

void ProximityTrigger::ResetTrigger() {
    hasTriggered = false;
    // The messages begin with a colon or a blank because they follow the object's name in the
    // logger's prefix.
    Log().Info(": trigger reset");
}

void ProximityTrigger::Describe(Type<ProximityTrigger>& type) {
    type.Group("Target");
    type.Field("targetTag", &ProximityTrigger::targetTag).Tooltip("Tag of the object to measure the distance to");

    type.Group("Trigger Settings");
    type.Field("distanceThreshold", &ProximityTrigger::distanceThreshold).Tooltip("Metres");
    type.Field("triggerOnce", &ProximityTrigger::triggerOnce).Tooltip("Does not fire again until it is reset");
    type.Field("disableOnTrigger", &ProximityTrigger::disableOnTrigger).Tooltip("Deactivates this object on firing");
    type.Field("requireGrab", &ProximityTrigger::requireGrab).Tooltip("Has no effect");

    type.Group("ORVTask Integration (optional)");
    type.Field("task", &ProximityTrigger::task);
    type.Field("interactionId", &ProximityTrigger::interactionId)
        .Tooltip("The interaction to signal, such as GLASSES; when empty, the task passes");

    type.Group("Debug");
    type.Field("logEvents", &ProximityTrigger::logEvents);

    type.Group("Events");
    type.Field("onProximityTriggered", &ProximityTrigger::onProximityTriggered);

    type.State("_target", &ProximityTrigger::target);
    type.State("_has_triggered", &ProximityTrigger::hasTriggered);

    type.Operation("ResetTrigger", &ProximityTrigger::ResetTrigger);
}

void ProximityTrigger::OnUpdate() {
    if (hasTriggered && triggerOnce) return;
    // The search is repeated while no target is held, so one that appears later is still found.
    // Once held, it is kept even if targetTag changes.
    if (!target) FindTarget();
    if (!target) return;
    const float distance = Distance(Object().Position(), target->Position());
    Log().Info(" → {0}: {1:F4} m", target->name, distance);
    // With a threshold of 0.05, a distance of 0.04 fires and exactly 0.05 does not. Without
    // triggerOnce, this fires again in each update that finds the target close.
    if (distance < distanceThreshold) Fire();
}

void ProximityTrigger::FindTarget() {
    target = FindObjectWithTag(targetTag);
    if (target) Log().Info(": found target '{0}' with tag '{1}'", target->name, targetTag);
    else Log().IfOn().Warning(": no object with tag '{0}' found yet", targetTag);
}

void ProximityTrigger::Fire() {
    // Set before the signals and events, so that a listener calling ResetTrigger really rearms it;
    // set afterwards, it would undo that reset.
    hasTriggered = true;
    Log().Info(": triggered (distance < {0})", distanceThreshold);
    if (task) Signal(*task);
    onProximityTriggered.Raise();
    if (disableOnTrigger) Object().SetActive(false);
}

void ProximityTrigger::Signal(ORVTask& signalled) const {
    if (interactionId.empty()) {
        signalled.SignalPass();
        Log().Info(": signalled pass on task '{0}'", signalled.taskName);
    } else {
        signalled.SignalInteraction(interactionId);
        Log().Info(": signalled interaction '{0}' on task '{1}'", interactionId, signalled.taskName);
    }
}

} // namespace ORV
