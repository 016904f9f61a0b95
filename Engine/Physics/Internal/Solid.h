#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Graphics/Mesh.h"
#include "Engine/Physics/Physics.h"

class btConvexShape;

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.
    float length;
};

/// A collider's geometry, placed in the world. An empty one touches nothing.
class Solid {
public:
    /// In metres. Sizes are cut to this, and what lies farther out is empty.
    static constexpr float kFarthest = 1e5f;

    void Place(const Collider::Geometry& geometry, const SceneObject& object);

    bool IsEmpty() const { return !mesh; }
    const Pose& GetPose() const { return pose; }

    /// Replaced whenever the size changes. It must not be asked of an empty solid.
    const std::shared_ptr<btConvexShape>& Shape() const;

    bool IsWithin(float distance, Vec3 point) const {
        return BoundsMeet(point - distance, point + distance) && DistanceTo(point) <= distance;
    }

    bool IsWithin(float distance, const Solid& other) const {
        return !other.IsEmpty() && BoundsMeet(other.lowest - distance, other.highest + distance) &&
               DistanceTo(other) <= distance;
    }

    /// The hit names no collider.
    std::optional<RayHit> Cast(const Ray& ray) const;

    /// Three corners each, clockwise when seen from outside.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    void Draw(Gizmos& gizmos, Color color) const;

private:
    using Kind = Collider::Geometry::Kind;

    bool BoundsMeet(Vec3 low, Vec3 high) const {
        return low.x <= highest.x && high.x >= lowest.x && low.z <= highest.z && high.z >= lowest.z &&
               low.y <= highest.y && high.y >= lowest.y && !IsEmpty();
    }

    float DistanceTo(Vec3 point) const;
    float DistanceTo(const Solid& other) const;
    std::optional<RayHit> CastAtSphere(const Ray& ray) const;
    std::optional<RayHit> CastAtTriangles(const Ray& ray) const;

    Vec3 lowest{};
    Vec3 highest{};
    std::shared_ptr<const Mesh> mesh; ///< A box has the cube's, and a sphere the sphere's.
    Kind kind = Kind::Box;
    Pose pose;
    Vec3 scale{};
    mutable std::shared_ptr<btConvexShape> shape; ///< Made when first needed.
};

} // namespace Engine
