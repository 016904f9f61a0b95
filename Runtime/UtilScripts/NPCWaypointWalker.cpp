/*
 * Sends a navigation agent to a target, checks for arrival on each update, and then turns the
 * character on the spot. Each walk begins in SetOut, which stores the target, index and flags that
 * OnUpdate and OnReachedDestination read later. With autoStopAtWaypoint on, arrival ends the walk
 * and starts a Turn routine, which raises the closing events once the heading is reached. Turns
 * are tracked apart from the walking state, so several can run and a new walk does not cancel
 * them.
 */
#include "Runtime/UtilScripts/NPCWaypointWalker.h"

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

// Both checks come before SetOut, so a bad index or an empty entry leaves a walk in progress as it
// was.
void NPCWaypointWalker::WalkToWaypoint(int waypointIndex) {
    if (!IsIndexOf(waypoints, waypointIndex))
        return Log().Error("Invalid waypoint index {0}. Valid range is 0 to {1}", waypointIndex,
                           CountOf(waypoints) - 1);
    SceneObject* waypoint = waypoints[waypointIndex];
    if (!waypoint) return Log().Error("Waypoint at index {0} is null!", waypointIndex);
    SetOut(waypoint->Position(), waypoint, waypointIndex);
    Log().Info("Walking to waypoint {0} ({1}) at position {2}", waypointIndex, waypoint->name, waypoint->Position());
    // Raised last, when the new state is complete: if a listener starts another walk, nothing here
    // overwrites it afterwards.
    onStartWalkingToWaypoint.Raise(waypointIndex);
}

void NPCWaypointWalker::WalkToNextWaypoint() {
    if (waypoints.empty()) return Log().Warning("No waypoints defined!");
    // With three waypoints, 2 leads to (2 + 1) % 3 = 0. An index of -1, for no listed target, also
    // gives 0, the first. The check for an empty list keeps the remainder from dividing by zero.
    WalkToWaypoint((currentTargetWaypointIndex + 1) % CountOf(waypoints));
}

void NPCWaypointWalker::WalkToPreviousWaypoint() {
    if (waypoints.empty()) return Log().Warning("No waypoints defined!");
    // Both 0 and -1 wrap to the end: with three waypoints they give 3 - 1 = 2, while 2 gives 1.
    WalkToWaypoint((currentTargetWaypointIndex > 0 ? currentTargetWaypointIndex : CountOf(waypoints)) - 1);
}

void NPCWaypointWalker::WalkToTransform(SceneObject* targetTransform) {
    if (!targetTransform) return Log().Error("Target transform is null!");
    // The index -1 marks a target from outside the list, so arrival raises no onReachedWaypoint
    // and the next call of WalkToNextWaypoint starts from the first entry.
    SetOut(targetTransform->Position(), targetTransform, -1);
    Log().Info("Walking to custom transform {0} at position {1}", targetTransform->name, targetTransform->Position());
}

void NPCWaypointWalker::WalkToPosition(Vec3 targetPosition) {
    // With no target object there is no rotation to copy, so on arrival the character keeps its
    // own unless a player is found to face.
    SetOut(targetPosition, nullptr, -1);
    Log().Info("Walking to position {0}", targetPosition);
}

// The target index is kept, so WalkToNextWaypoint goes on from the waypoint that was given up. The
// event is raised even if no walk was under way.
void NPCWaypointWalker::StopWalking() {
    if (agent) agent->ResetPath();
    hasReachedDestination = false;
    SetWalking(false);
    Log().Info("Stopped walking");
    onStoppedMoving.Raise();
}

void NPCWaypointWalker::FacePlayer() {
    if (playerObjectName.empty()) return Log().Warning("No player object name specified!");
    if (const SceneObject* player = FindObject(playerObjectName)) FaceTransform(player);
    else Log().Error("Player object '{0}' not found!", playerObjectName);
}

void NPCWaypointWalker::FaceTransform(const SceneObject* target) {
    // For a target on the same spot the present rotation stands in. That turn has nothing to
    // cover, but it still raises onRotationComplete.
    if (target) StartTurn(RotationFacing(*target).value_or(Object().Rotation()), false);
}

void NPCWaypointWalker::AddWaypoint(SceneObject* waypoint) {
    if (!waypoint) return;
    waypoints.emplace_back(waypoint);
    Log().Info("Added waypoint {0} at index {1}", waypoint->name, CountOf(waypoints) - 1);
}

void NPCWaypointWalker::RemoveWaypoint(int index) {
    if (!IsIndexOf(waypoints, index)) return;
    // Copied before the erase, after which this index holds another waypoint or none.
    const Ref<SceneObject> removed = waypoints[index];
    waypoints.erase(waypoints.begin() + index);
    Log().Info("Removed waypoint {0} from index {1}", removed, index);
    // Keeps the index on the same waypoint: with target 3, removing 1 makes it 2, and removing 4
    // leaves it at 3. If the target itself goes, the walk continues but counts as one to an
    // unlisted place.
    if (index == currentTargetWaypointIndex) currentTargetWaypointIndex = -1;
    else if (index < currentTargetWaypointIndex) --currentTargetWaypointIndex;
}

void NPCWaypointWalker::ClearWaypoints() {
    waypoints.clear();
    currentTargetWaypointIndex = -1;
    Log().Info("Cleared all waypoints");
}

bool NPCWaypointWalker::IsRotating() const {
    return std::ranges::any_of(turns, [](const RunningTurn& turn) { return turn.routine.IsRunning(); });
}

float NPCWaypointWalker::GetDistanceToTarget() const {
    // The value -1 sets "no path" apart from a distance of 0. It is also the result after an
    // automatic stop, since that ends the walk.
    return isWalking && agent && agent->HasPath() ? agent->RemainingDistance() : -1;
}

SceneObject* NPCWaypointWalker::GetCurrentTargetWaypoint() const {
    return EntryAt(waypoints, currentTargetWaypointIndex);
}

void NPCWaypointWalker::Describe(Type<NPCWaypointWalker>& type) {
    using Self = NPCWaypointWalker;
    type.Field("waypoints", &Self::waypoints);
    type.Field("startWaypointIndex", &Self::startWaypointIndex).Tooltip("Where it walks at the start; -1 for nowhere");
    type.Field("playerObjectName", &Self::playerObjectName)
        .Tooltip("The object to face on arrival; when empty, it takes the target's rotation");
    type.Field("stoppingDistance", &Self::stoppingDistance).Tooltip("Metres; takes the place of the agent's own");
    type.Field("autoStopAtWaypoint", &Self::autoStopAtWaypoint);
    type.Field("rotationSpeed", &Self::rotationSpeed).Tooltip("Degrees per second when it turns on the spot");
    type.Field("walkAnimationParameter", &Self::walkAnimationParameter)
        .Tooltip("The animator's switch that plays the walk");
    type.Field("logMovement", &Self::logMovement);
    type.Field("showWaypointGizmos", &Self::showWaypointGizmos).Tooltip("Has no effect");
    type.Field("onStartWalkingToWaypoint", &Self::onStartWalkingToWaypoint);
    type.Field("onReachedWaypoint", &Self::onReachedWaypoint);
    type.Field("onStoppedMoving", &Self::onStoppedMoving);
    type.Field("onRotationComplete", &Self::onRotationComplete);

    type.Property("IsWalking", &Self::IsWalking);
    type.Property("IsRotating", &Self::IsRotating);
    type.Property("CurrentTargetWaypointIndex", &Self::CurrentTargetWaypointIndex);

    type.Operation("WalkToWaypoint", &Self::WalkToWaypoint);
    type.Operation("WalkToNextWaypoint", &Self::WalkToNextWaypoint);
    type.Operation("WalkToPreviousWaypoint", &Self::WalkToPreviousWaypoint);
    type.Operation("WalkToTransform", &Self::WalkToTransform);
    type.Operation("WalkToPosition", &Self::WalkToPosition);
    type.Operation("StopWalking", &Self::StopWalking);
    type.Operation("FacePlayer", &Self::FacePlayer);
    type.Operation("FaceTransform", &Self::FaceTransform);
    type.Operation("AddWaypoint", &Self::AddWaypoint);
    type.Operation("RemoveWaypoint", &Self::RemoveWaypoint);
    type.Operation("ClearWaypoints", &Self::ClearWaypoints);
    type.Operation("HasReachedDestination", &Self::HasReachedDestination);
    type.Operation("GetDistanceToTarget", &Self::GetDistanceToTarget);
    type.Operation("GetCurrentTargetWaypoint", &Self::GetCurrentTargetWaypoint);
}

void NPCWaypointWalker::OnCreate() {
    agent = &Object().GetOrAddComponent<NavigationAgent>();
    // Copied to the agent once, so a later change to the field does not reach it from here.
    agent->stoppingDistance = stoppingDistance;
    animator = GetComponent<Animator>();
}

void NPCWaypointWalker::OnStart() {
    // The check lets -1 mean "stay put" without the error that WalkToWaypoint would log.
    if (IsIndexOf(waypoints, startWaypointIndex)) WalkToWaypoint(startWaypointIndex);
}

void NPCWaypointWalker::OnUpdate() {
    // The hasReachedDestination test matters when autoStopAtWaypoint is off: isWalking then stays
    // true, and without the test arrival would be handled again on each update.
    if (isWalking && !hasReachedDestination && agent && agent->HasArrived()) OnReachedDestination();
}

void NPCWaypointWalker::SetOut(Vec3 destination, SceneObject* target, int waypointIndex) {
    if (agent) agent->SetDestination(destination);
    currentTargetTransform = target;
    currentTargetWaypointIndex = waypointIndex;
    hasReachedDestination = false;
    SetWalking(true);
}

void NPCWaypointWalker::SetWalking(bool walking) {
    isWalking = walking;
    if (animator) animator->SetBool(walkAnimationParameter, walking);
}

void NPCWaypointWalker::OnReachedDestination() {
    hasReachedDestination = true;
    // Without the automatic stop only the flag changes: the walk animation stays on, and there is
    // no arrival event and no turn.
    if (!autoStopAtWaypoint) return;
    SetWalking(false);
    if (currentTargetWaypointIndex < 0) {
        Log().Info("Reached destination");
    } else {
        Log().Info("Reached waypoint {0}", currentTargetWaypointIndex);
        onReachedWaypoint.Raise(currentTargetWaypointIndex);
    }
    // onStoppedMoving is left to the end of this turn.
    StartTurn(ChooseArrivalRotation(), true);
}

// An empty player name selects the target's rotation, and so does a player that can't be found. A
// player on the same spot gives no direction, so the character keeps its present rotation.
Quat NPCWaypointWalker::ChooseArrivalRotation() const {
    if (playerObjectName.empty()) {
        if (currentTargetTransform) Log().Info("Rotating to match target transform rotation");
        return GetTargetTransformRotation();
    }
    const SceneObject* player = FindObject(playerObjectName);
    if (!player) {
        Log().IfOn().Warning("Player object '{0}' not found, using target transform rotation", playerObjectName);
        return GetTargetTransformRotation();
    }
    const std::optional<Quat> facing = RotationFacing(*player);
    if (facing) Log().Info("Rotating to face player '{0}'", playerObjectName);
    return facing.value_or(Object().Rotation());
}

Quat NPCWaypointWalker::GetTargetTransformRotation() const {
    return currentTargetTransform ? currentTargetTransform->Rotation() : Object().Rotation();
}

/// None for a target that stands on the same spot.
std::optional<Quat> NPCWaypointWalker::RotationFacing(const SceneObject& target) const {
    // Height is taken out so that the character turns only about the vertical and does not lean
    // toward a higher or lower target.
    const Vec3 direction = ProjectOnPlane(target.Position() - Object().Position(), kUp);
    // The limit applies to the squared length, so it is about 0.032 in distance: 0.03 away gives
    // 0.0009 and no direction, 0.04 gives 0.0016 and a turn.
    return SquaredLength(direction) > 0.001f ? std::optional(LookRotation(direction)) : std::nullopt;
}

void NPCWaypointWalker::StartTurn(Quat rotation, bool isArrival) {
    // A turn that runs to its end removes its own entry; this drops entries whose routine stopped
    // in some other way.
    std::erase_if(turns, [](const RunningTurn& turn) { return !turn.routine.IsRunning(); });
    // The number is given out before the routine starts, because Turn uses it to find its own
    // entry, whatever the order in which turns end.
    const int number = ++turnsStarted;
    // A turn that is over at once has no place in the list.
    if (const RoutineHandle started = StartRoutine(Turn(number, rotation, isArrival)); started.IsRunning())
        turns.push_back({number, started});
}

Routine NPCWaypointWalker::Turn(int number, Quat heading, bool isArrival) {
    constexpr float kNearEnough = 0.1f;
    // Measured before the wait, or an agent that is steering as well would keep the turn from ending.
    for (float left = Angle(Object().Rotation(), heading); left > kNearEnough;) {
        // At 180 degrees per second and a frame of 0.02 seconds the step is 3.6 degrees, so a
        // quarter turn takes about 25 frames.
        Object().SetRotation(RotateTowards(Object().Rotation(), heading, rotationSpeed * Time::Delta()));
        left = Angle(Object().Rotation(), heading);
        co_await NextFrame();
    }
    // Closes the last gap of up to 0.1 degrees, so the final heading is exact.
    Object().SetRotation(heading);
    // Done before the events, so that a listener calling IsRotating no longer counts this turn.
    std::erase_if(turns, [number](const RunningTurn& turn) { return turn.number == number; });
    if (isArrival) Log().Info("Rotation complete");
    onRotationComplete.Raise();
    if (isArrival) onStoppedMoving.Raise();
}

} // namespace ORV
