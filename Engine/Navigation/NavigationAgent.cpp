/*
 * Moves its object along a planned path by shrinking `remaining`, the distance left to the path's
 * end, and placing the object that far before the end. `lastPosition` is where the agent last left
 * the object, which tells a push from outside apart from its own walking.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/World.h"

namespace Engine {

bool NavigationAgent::SetDestination(Vec3 target) {
    destination = target;
    lastPosition = Object().Position();
    path = Use<Navigation>().FindPath(lastPosition, destination, {radius, height});
    if (path.empty()) {
        LogWarning("NavigationAgent on {0} finds no WalkableSurface that leads towards {1}", Name(), destination);
        return false;
    }

    // The path runs on the ground, but the object's origin may not: with the origin at 0.9 and the
    // first corner at 0, the corners rise by 0.9.
    const float aboveGround = lastPosition.y - path.front().y;
    for (Vec3& corner : path) corner.y += aboveGround;
    path.insert(path.begin(), lastPosition); // It may stand nearer to a wall than any path runs.
    remaining = 0;
    for (std::size_t i = 1; i < path.size(); ++i) remaining += Distance(path[i - 1], path[i]);
    return true;
}

void NavigationAgent::OnDrawGizmos(Gizmos& gizmos) const {
    constexpr Color kPathColor{1, 0.6f, 0};
    gizmos.Circle({Object().Position()}, radius, kPathColor);
    for (std::size_t i = 1; i < path.size(); ++i) gizmos.Line(path[i - 1], path[i], kPathColor);
}

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed).Tooltip("Metres per second");
    type.Field("angularSpeed", &NavigationAgent::angularSpeed).Tooltip("Degrees per second");
    type.Field("stoppingDistance", &NavigationAgent::stoppingDistance).Tooltip("It stops this far short");
    type.Field("radius", &NavigationAgent::radius).Tooltip("It keeps this far from obstacles and edges");
    type.Field("height", &NavigationAgent::height).Tooltip("It passes under nothing lower");

    type.Property("HasPath", &NavigationAgent::HasPath);
    type.Property("RemainingDistance", &NavigationAgent::RemainingDistance);
    type.Property("HasArrived", &NavigationAgent::HasArrived);

    type.Operation("SetDestination", &NavigationAgent::SetDestination);
    type.Operation("ResetPath", &NavigationAgent::ResetPath);
}

void NavigationAgent::OnUpdate() {
    if (!HasPath() || HasArrived()) return;
    // Shifts of up to 0.1 are not replanned; `SetPosition` below puts the object back on its path.
    const bool wasDisplaced = Distance(Object().Position(), lastPosition) > 0.1f;
    if (wasDisplaced && (!SetDestination(destination) || HasArrived())) return;

    // The step is clamped so that a negative speed cannot walk backwards. With 0.51 left, a step
    // of 0.028 and a stopping distance of 0.5, `remaining` ends at exactly 0.5, which `HasArrived`
    // accepts.
    remaining = std::max(remaining - Clamp(speed * Time::Delta(), 0.0f, remaining), Shortfall());
    Object().SetPosition(PointBeforeEnd(remaining));
    const Vec3 direction = Normalized(ProjectOnPlane(Object().Position() - lastPosition, kUp));
    lastPosition = Object().Position();
    if (direction != Vec3())
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), angularSpeed * Time::Delta()));
}

// Walks back from the end. For corners at x = 0, 3 and 7 and a distance of 5, the last leg uses up
// 4 and the point lies 1 before 3, at 2. A leg of no length is passed over, not divided by. The
// path must not be empty.
Vec3 NavigationAgent::PointBeforeEnd(float distance) const {
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        const float leg = Distance(path[i], path[i - 1]);
        if (distance < leg) return Lerp(path[i], path[i - 1], distance / leg);
        distance -= leg;
    }
    return path.front();
}

} // namespace Engine
