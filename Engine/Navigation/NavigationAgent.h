#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

/// Walks its object over the scene's `WalkableSurface`s and around their obstacles, facing the way it goes
/// and keeping the height above the ground that it has.
class NavigationAgent final : public Component {
public:
    float speed = 1.4f;
    float angularSpeed = 360;
    float stoppingDistance = 0;
    float radius = 0.3f;
    float height = 1.8f;

    /// Plans at once, around the obstacles as they are now, to the nearest point that can be reached. With
    /// nothing to walk on it warns, stops and gives false.
    bool SetDestination(Vec3 target);
    void ResetPath() { path.clear(); }

    /// It keeps its path after it has arrived.
    bool HasPath() const { return !path.empty(); }

    /// Along the path; 0 without one.
    float RemainingDistance() const { return HasPath() ? remaining : 0; }

    /// It has stopped, within `stoppingDistance` of its path's end.
    bool HasArrived() const { return HasPath() && remaining <= Shortfall(); }

    void OnDrawGizmos(Gizmos& gizmos) const override;

    static void Describe(Type<NavigationAgent>& type);

private:
    void OnUpdate() override;

    float Shortfall() const { return stoppingDistance > 0 ? stoppingDistance : 0; }
    Vec3 PointBeforeEnd(float distance) const;

    Vec3 destination{};
    std::vector<Vec3> path;
    float remaining = 0;
    Vec3 lastPosition{}; ///< When the object is found elsewhere, the agent plans again from there.
};

} // namespace Engine
