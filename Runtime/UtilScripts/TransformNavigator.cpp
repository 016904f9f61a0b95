/*
 * Moves its object to the poses of a list of scene objects, with currentIndex as the place it is
 * at or heading for. MoveBy turns a step into an index, MoveToIndex checks and stores it, and
 * MoveToCurrentTransform raises the start event and then jumps or starts the smooth routine. The
 * handle in move is what marks a move as running: while it runs new moves are refused, but a stop
 * or a snap still works. Completion is announced only when a move runs to its end.
 */
#include "Runtime/UtilScripts/TransformNavigator.h"

namespace ORV {

using namespace Engine;

bool TransformNavigator::MoveToIndex(int index) {
    const auto refuse = [&](const std::string& reason) {
        LogWarning("Cannot move to index {0}: {1}", index, reason);
        return false;
    };
    if (!CanMove()) return refuse("Navigator is currently moving or in invalid state");
    if (!IsIndexOf(transformSequence, index))
        return refuse(Format("Index is out of range (0 to {0})", GetTransformCount() - 1));
    if (!transformSequence[index]) return refuse("Transform reference is null");

    // Stores the new index and compares the old one in a single step. The test is on the index and
    // not on the position: after a stop halfway to index 2, asking for 2 returns true without
    // moving, and SnapToCurrentTransform is what puts the object there.
    if (std::exchange(currentIndex, index) == index) LogInfo("Already at transform index {0}", index);
    else MoveToCurrentTransform(false);
    return true;
}

void TransformNavigator::SnapToCurrentTransform() {
    // Stops a running move even when the current entry is missing, in which case the next call
    // returns before its own stop.
    StopMovement();
    MoveToCurrentTransform(true);
}

void TransformNavigator::Describe(Type<TransformNavigator>& type) {
    using Self = TransformNavigator;
    type.Field("transformSequence", &Self::transformSequence);
    type.Field("instantMovement", &Self::instantMovement).Tooltip("Jumps instead of moving smoothly");
    type.Field("moveSpeed", &Self::moveSpeed).Tooltip("Metres per second");
    type.Field("rotateSpeed", &Self::rotateSpeed).Tooltip("Degrees per second");
    type.Field("copyRotation", &Self::copyRotation).Tooltip("Also takes each target's rotation");
    type.Field("wrapAround", &Self::wrapAround);
    type.Field("currentIndex", &Self::currentIndex).Tooltip("Where it starts");
    type.Field("onMovementStarted", &Self::onMovementStarted);
    type.Field("onMovementCompleted", &Self::onMovementCompleted);
    type.Field("onBoundaryReached", &Self::onBoundaryReached);

    type.Property("isMoving", &Self::IsMoving);

    type.Operation("MoveToNext", &Self::MoveToNext);
    type.Operation("MoveToPrevious", &Self::MoveToPrevious);
    type.Operation("MoveToIndex", &Self::MoveToIndex);
    type.Operation("MoveToFirst", &Self::MoveToFirst);
    type.Operation("MoveToLast", &Self::MoveToLast);
    type.Operation("MoveNext", &Self::MoveNext);
    type.Operation("MovePrevious", &Self::MovePrevious);
    type.Operation("MoveToTargetIndex", &Self::MoveToTargetIndex);
    type.Operation("MoveFirst", &Self::MoveFirst);
    type.Operation("MoveLast", &Self::MoveLast);
    type.Operation("StopMovement", &Self::StopMovement);
    type.Operation("SnapToCurrentTransform", &Self::SnapToCurrentTransform);
    type.Operation("GetCurrentIndex", &Self::GetCurrentIndex);
    type.Operation("GetCurrentTransform", &Self::GetCurrentTransform);
    type.Operation("GetTransformCount", &Self::GetTransformCount);
    type.Operation("IsMoving", &Self::IsMoving);
}

void TransformNavigator::OnStart() {
    ValidateTransformSequence();
    // The snap to the starting place raises the started and completed events too. An empty list is
    // skipped, as it would only log an error.
    if (!transformSequence.empty()) MoveToCurrentTransform(true);
}

void TransformNavigator::ValidateTransformSequence() {
    // Runs backwards, so that an erased entry does not shift those still to be checked. The
    // current index follows its target: with a null at 0 and the index at 2, the erasure leaves it
    // at 1, on the same object.
    for (int i = GetTransformCount() - 1; i >= 0; --i) {
        if (transformSequence[i]) continue;
        LogWarning("Removing null transform at index {0} from sequence", i);
        transformSequence.erase(transformSequence.begin() + i);
        if (currentIndex >= i) currentIndex = std::max(currentIndex - 1, 0);
    }
    currentIndex = Clamp(currentIndex, 0, GetTransformCount() - 1);
}

bool TransformNavigator::MoveBy(int step, int wrappedIndex, const std::string& boundary) {
    if (!CanMove()) return false;
    // The index is a public field and may lie outside the list, so it is first brought to just
    // beyond an end. With 4 entries, 10 becomes 4 and a step back gives 3, while -5 becomes -1 and
    // a step forward gives 0.
    const int index = Clamp(currentIndex, -1, GetTransformCount()) + step;
    if (IsIndexOf(transformSequence, index)) return MoveToIndex(index);
    if (wrapAround) return MoveToIndex(wrappedIndex);
    onBoundaryReached.Raise(boundary);
    return false;
}

void TransformNavigator::MoveToCurrentTransform(bool forceInstant) {
    const SceneObject* place = GetCurrentTransform();
    if (!place) return LogError("Cannot move to current index {0}: Invalid index or null transform", currentIndex);
    StopMovement();
    onMovementStarted.Raise(currentIndex);
    if (GetCurrentTransform() != place || IsMoving()) return; // A listener has sent it elsewhere.

    // The pose is copied now, so a target that moves later is not followed. Without copyRotation
    // the object's own rotation is the target, which leaves no angle to turn.
    const Pose target{place->Position(), copyRotation ? place->Rotation() : Object().Rotation()};
    if (forceInstant || instantMovement) {
        Object().SetPose(target);
        return onMovementCompleted.Raise(currentIndex);
    }
    // A move that is over at once may already have set off the next.
    if (const RoutineHandle started = StartRoutine(SmoothMoveToTransform(target)); started.IsRunning()) move = started;
}

Routine TransformNavigator::SmoothMoveToTransform(Pose target) {
    const Pose start = Object().GetPose();
    const float distance = Distance(start.position, target.position);
    const float angle = Angle(start.rotation, target.rotation);
    // An object this close skips the loop and is not adjusted, but its completion is still
    // announced.
    const bool isThere = distance < 0.001f && angle < 0.1f;

    for (float elapsed = 0; !isThere;) {
        // Time is added before the first wait, so a short move can end within its first step.
        elapsed += Time::Delta();
        // The slower part sets the pace, so that both end together. For 10 metres at 5 per second
        // and 90 degrees at 90 per second, the ratios after 1 second are 0.5 and 1, so t is 0.5
        // and the turn also takes 2 seconds. A zero distance or angle counts as finished, which
        // avoids a division by zero.
        const float t = Clamp01(
            std::min(distance > 0 ? elapsed * moveSpeed / distance : 1, angle > 0 ? elapsed * rotateSpeed / angle : 1));
        // The last step sets the target itself, so no rounding error from Lerp remains.
        Object().SetPosition(t < 1 ? Lerp(start.position, target.position, t) : target.position);
        if (copyRotation) Object().SetRotation(t < 1 ? Lerp(start.rotation, target.rotation, t) : target.rotation);
        if (t == 1) break;
        co_await NextFrame();
    }
    move = {}; // Before the event, so that it can start the next move.
    onMovementCompleted.Raise(currentIndex);
}

} // namespace ORV
