/*
 * Tracks how a part is held and how near it is to its target. CheckGrab and UnGrab keep the count
 * of grabs; the frame update and the trigger callbacks lead to TestPlacement, which may end in
 * Place. Two routines move the part, one gliding it to the target and one returning it after a
 * drop. A grab or a reset stops both, and inPlace keeps the part from being placed twice or
 * returned by the timer.
 */
#include "Runtime/Interaction/Placement/PartLocator.h"

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Input/Grabbable.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Tween.h"

using namespace Engine;

void PartLocator::CheckGrab() {
    ++grabPoints;
    // Done for each grab, not just the first, so neither a glide nor a pending return pulls the
    // part from the hand.
    StopMoves();
    if (isGrabbed) return;
    Log().Info("{0}: Grabbed", Name());
    onGrabbed.Raise();
    isGrabbed = true;
    // A placed part is frozen, so a grab has to give it back to physics. inPlace is left as it is.
    SetFrozen(false);
}

void PartLocator::UnGrab() {
    // Held at 0 for a release without a grab. From -1, two later grabs would count as 1, and the
    // first hand to let go would release the part.
    grabPoints = std::max(grabPoints - 1, 0);
    if (grabPoints > 0) return;
    Log().Info("{0}: Released", Name());
    isGrabbed = false;
    onReleased.Raise();
    if (inPlace || !Object().IsActive()) return;
    // Drops the handles of waits that are over, so the list does not grow with each release. Those
    // still running stay listed for StopMoves.
    std::erase_if(pendingReturns, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    pendingReturns.push_back(StartRoutine(ReturnAfterDelay()));
}

void PartLocator::ResetPart() {
    // Comes before the pose is set, since a running glide would carry the part off to the target
    // again.
    StopMoves();
    // With useTrigger on, the part must enter the target's zone anew before it is tested.
    inPlace = isInValidZone = false;
    SetFrozen(false);
    // There is no start pose until OnStart has run; before that the part stays where it is.
    if (start) Object().SetPose(*start);
    // A hand that still holds it keeps it, as it keeps any part that is not placed.
    if (auto* grabbable = GetComponent<Grabbable>(); grabbable && grabbable->IsSelected()) grabbable->ResumeFollowing();
    Log().Info("{0}: Reset to starting position", Name());
}

void PartLocator::OnDrawGizmos(Gizmos& gizmos) const {
    if (!drawGizmos || !targetObject) return;
    const Vec3 goal = targetObject->Position();
    // Green marks the distance that counts as placed, yellow the one that counts as near: radii of
    // 0.1 and 0.2 with the default values. The blue line shows which way the target faces.
    gizmos.Sphere(goal, placeDistance, {0, 1, 0, 0.3f});
    gizmos.Sphere(goal, placeDistance * validPlacementMultiplier, {1, 1, 0, 0.2f});
    gizmos.Line(goal, goal + targetObject->Forward() * 0.2f, {0, 0, 1, 1});
}

void PartLocator::Describe(Type<PartLocator>& type) {
    type.Group("Audio Settings");
    type.Field("Done", &PartLocator::Done).Tooltip("Played once when the part is placed");
    type.Field("audioSource", &PartLocator::audioSource);

    type.Group("State");
    type.Field("inPlace", &PartLocator::inPlace);

    type.Group("Target Settings");
    type.Field("targetObject", &PartLocator::targetObject).Tooltip("Its pose is the goal, and its triggers the zone");
    type.Field("returnHomeTime", &PartLocator::returnHomeTime)
        .Tooltip("Seconds of the glide into place; a dropped part returns after half a second more");
    type.Field("placeDistance", &PartLocator::placeDistance).Tooltip("Metres");
    type.Field("placeAngle", &PartLocator::placeAngle).Tooltip("Degrees");

    type.Group("Validation Settings");
    type.Field("useAngle", &PartLocator::useAngle);
    type.Field("useTrigger", &PartLocator::useTrigger).Tooltip("Tests the part only while it is in the target's zone");
    type.Field("validPlacementMultiplier", &PartLocator::validPlacementMultiplier)
        .Tooltip("Within this many times the distance, the part is near but not right");

    type.Group("Debug");
    type.Field("debugText", &PartLocator::debugText);
    type.Field("showDebugMessages", &PartLocator::showDebugMessages);
    type.Field("drawGizmos", &PartLocator::drawGizmos);

    type.Group("Events");
    type.Field("onGrabbed", &PartLocator::onGrabbed);
    type.Field("onReleased", &PartLocator::onReleased);
    type.Field("partPlaced", &PartLocator::partPlaced);
    type.Field("onValidPlacement", &PartLocator::onValidPlacement);
    type.Field("onInvalidPlacement", &PartLocator::onInvalidPlacement);

    type.State("grabPoints", &PartLocator::grabPoints);
    type.State("isGrabbed", &PartLocator::isGrabbed);
    type.State("isInValidZone", &PartLocator::isInValidZone);

    type.Operation("CheckGrab", &PartLocator::CheckGrab);
    type.Operation("UnGrab", &PartLocator::UnGrab);
    type.Operation("ResetPart", &PartLocator::ResetPart);
}

void PartLocator::OnStart() {
    start = Object().GetPose();
    ReadTargetPose();
    const Vec3 goal = target.position;
    Log().Info("Location of Target for {0} is: ({1}, {2}, {3})", Name(), goal.x, goal.y, goal.z);
}

void PartLocator::OnUpdate() {
    // Read anew in each frame, so the target may move. If the target object is missing, the last
    // pose read stays in use.
    ReadTargetPose();
    // With useTrigger off this is the only place that tests, as the trigger callbacks then leave
    // placement alone.
    if ((!useTrigger || isInValidZone) && !inPlace) TestPlacement();
    if (!debugText) return;
    debugText->text = Format("Distance: {0:F3}/{1:F2}\nAngle: {2:F1}/{3:F1}\n{4}\n{5}", DistanceToTarget(),
                             placeDistance, AngleToTarget(), placeAngle,
                             isInValidZone ? "In Valid Zone" : "Outside Valid Zone", inPlace ? "PLACED" : "Not Placed");
}

void PartLocator::OnTriggerEnter(Collider& other) {
    if (!useTrigger) return;
    Log().Info("Trigger Entered by {0}, Target is {1}", other.Name(), targetObject ? targetObject->name : "null");
    if (!BelongsToTarget(other)) {
        Log().Info("{0}: Entered invalid placement zone: {1}", Name(), other.Name());
        // isInValidZone is not cleared here, so touching a foreign trigger while inside the right
        // zone does not end the tests.
        return onInvalidPlacement.Raise();
    }
    Log().Info("{0}: Entered valid placement zone", Name());
    isInValidZone = true;
    TestPlacement();
}

void PartLocator::OnTriggerStay(Collider&) {
    if (useTrigger && isInValidZone && !inPlace) TestPlacement();
}

void PartLocator::OnTriggerExit(Collider& other) {
    if (!BelongsToTarget(other)) return;
    Log().Info("{0}: Exited valid placement zone", Name());
    isInValidZone = false;
}

void PartLocator::OnCollisionEnter(Collider& other) {
    // The catcher is known by its exact name, so this text and the scene must agree. Only the
    // position goes back; the rotation and the placement state stay.
    if (other.Name() != "GrabbableCatcher" || !start) return;
    Object().SetPosition(start->position);
    Log().Info("{0}: Caught by GrabbableCatcher, returning to start", Name());
}

void PartLocator::ReadTargetPose() {
    if (targetObject) target = targetObject->GetPose();
    else Log().Error("Target object is not assigned for {0}", Name());
}

bool PartLocator::BelongsToTarget(const Collider& collider) const {
    // Looks through the target's hierarchy, so a trigger on a child of the target counts too.
    return targetObject && collider.Object().IsWithin(*targetObject);
}

void PartLocator::TestPlacement() {
    const float distance = DistanceToTarget();
    const float angle = AngleToTarget();
    const float validDistance = placeDistance * validPlacementMultiplier;
    // With the defaults, 0.15 is near but not there, 0.05 is both, and 0.2 is neither, as the
    // comparisons are strict. Near is tested first, so a multiplier below 1 also narrows the
    // distance at which a part can be placed.
    const bool isNear = distance < validDistance;
    const bool isThere = distance < placeDistance;
    // With useAngle off, a part at any rotation passes, and the glide turns it to match the
    // target.
    const bool isAligned = !useAngle || angle < placeAngle;
    Log().Info("Distance: {0:F3}, Placement threshold: {1:F3}, Valid threshold: {2:F3}", distance, placeDistance,
               validDistance);
    Log().Info("Angle: {0:F1}, Angle threshold: {1:F1}, Using angle check: {2}", angle, placeAngle, useAngle);
    Log().Info("ValidPosition: {0}, CorrectPosition: {1}, CorrectAngle: {2}", isNear, isThere, isAligned);
    Log().Info("In valid zone: {0}, Using trigger: {1}", isInValidZone, useTrigger);

    if (!isNear) return Log().Info("{0}: Outside Valid Placement Zone", Name());
    if (isThere && isAligned) {
        Log().Info("{0}: Correct Placement Detected", Name());
        return Place();
    }
    // Covers both a part that is close but not close enough and one at the right spot with the
    // wrong angle.
    Log().Info("{0}: Valid But Incorrect Placement", Name());
    onValidPlacement.Raise(false);
}

void PartLocator::Place() {
    // Sets the flag before anything else. The frame update and the trigger callbacks may both find
    // the part at its goal, yet the sound, the glide and the events come once.
    if (std::exchange(inPlace, true)) return;
    // The hand keeps hold until it opens, but a hand that it followed would drag it out of the glide.
    if (auto* grabbable = GetComponent<Grabbable>(); grabbable && grabbable->IsSelected()) grabbable->StopFollowing();
    // The glide sets the pose itself, so gravity and forces must not act on the body meanwhile.
    SetFrozen(true);
    if (audioSource) audioSource->PlayOneShot(Done);
    // The handle is kept so that StopMoves can end the glide. Pending returns are not stopped
    // here; they check inPlace when their wait is over.
    glide = StartRoutine(Glide());
    onValidPlacement.Raise(true);
    partPlaced.Raise();
    Log().Info("{0}: Successfully placed and events triggered", Name());
}

void PartLocator::SetFrozen(bool frozen) {
    if (!rb) return;
    rb->useGravity = !frozen;
    rb->isKinematic = frozen;
}

void PartLocator::StopMoves() {
    glide.Stop();
    // Takes the handles out of the member, which leaves it empty for the next release.
    for (const RoutineHandle& routine : std::exchange(pendingReturns, {})) routine.Stop();
}

Routine PartLocator::Glide() {
    // The starting pose is copied once, but the target is read at each call, so the glide still
    // ends on a target that moves meanwhile.
    const auto move = [this, from = Object().GetPose()](float t) {
        Object().SetPose({Lerp(from.position, target.position, t), Lerp(from.rotation, target.rotation, t)});
    };
    co_await Tween(returnHomeTime, move);
    // Sets the goal itself, so the end pose does not depend on the last step of the blend.
    Object().SetPose(target);
    Log().Info("{0}: Placement animation complete", Name());
}

Routine PartLocator::ReturnAfterDelay() {
    // With the default returnHomeTime of 2, the part lies for 2.5 seconds before it goes back.
    co_await Seconds(returnHomeTime + 0.5f);
    // Tested after the wait, because a dropped part may have slid into place in the meantime.
    if (inPlace || isGrabbed || !start) co_return;
    Object().SetPose(*start);
    Log().Info("{0}: Automatically returned to start position", Name());
}
