#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/Animator.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace ORV {

/// Walks a character to waypoints, and on arrival turns it to the player or to the waypoint's own heading.
/// An agent is added if there is none beside it; the animator is optional.
class NPCWaypointWalker final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    int startWaypointIndex = -1;
    std::string playerObjectName;
    float stoppingDistance = 0.5f;
    bool autoStopAtWaypoint = true;
    float rotationSpeed = 180;
    std::string walkAnimationParameter = "WALK";
    bool logMovement = false;
    bool showWaypointGizmos = true;

    Engine::Event<int> onStartWalkingToWaypoint;
    Engine::Event<int> onReachedWaypoint;
    Engine::Event<> onStoppedMoving; ///< After the arrival turn, and on `StopWalking`.
    Engine::Event<> onRotationComplete;

    void WalkToWaypoint(int waypointIndex);
    void WalkToNextWaypoint();
    void WalkToPreviousWaypoint();
    void WalkToTransform(Engine::SceneObject* targetTransform);
    void WalkToPosition(Engine::Vec3 targetPosition);

    /// A turn in progress goes on.
    void StopWalking();

    // A turn started during another runs beside it, each toward its own heading.
    void FacePlayer();
    void FaceTransform(const Engine::SceneObject* target);

    // None of these changes a walk in progress.
    void AddWaypoint(Engine::SceneObject* waypoint);
    void RemoveWaypoint(int index);
    void ClearWaypoints();

    bool IsWalking() const { return isWalking; }
    bool IsRotating() const;
    bool HasReachedDestination() const { return hasReachedDestination; }

    /// Along the path; -1 unless it is walking one.
    float GetDistanceToTarget() const;

    /// -1 when the target is not from the list.
    int CurrentTargetWaypointIndex() const { return currentTargetWaypointIndex; }
    Engine::SceneObject* GetCurrentTargetWaypoint() const;

    static void Describe(Engine::Type<NPCWaypointWalker>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetOut(Engine::Vec3 destination, Engine::SceneObject* target, int waypointIndex);
    void SetWalking(bool walking);
    void OnReachedDestination();
    Engine::Quat ChooseArrivalRotation() const;
    Engine::Quat GetTargetTransformRotation() const;
    std::optional<Engine::Quat> RotationFacing(const Engine::SceneObject& target) const;
    void StartTurn(Engine::Quat rotation, bool isArrival);
    Engine::Routine Turn(int number, Engine::Quat heading, bool isArrival);
    Engine::Logger Log() const { return {logMovement, "NPCWaypointWalker: "}; }

    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> currentTargetTransform;
    int currentTargetWaypointIndex = -1;
    bool isWalking = false;
    bool hasReachedDestination = false;
    struct RunningTurn {
        int number;
        Engine::RoutineHandle routine;
    };
    std::vector<RunningTurn> turns; ///< Each leaves the list as it ends, before its events.
    int turnsStarted = 0;
};

} // namespace ORV
