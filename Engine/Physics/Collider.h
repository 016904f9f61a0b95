#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine {

class Mesh;
class Rigidbody;

/// Gives its object a shape while it is switched on. The shape follows the object's pose and scale, and
/// the fields may be changed at any time.
class Collider : public Component {
public:
    /// In the object's space.
    struct Geometry {
        enum class Kind { Box, Sphere, Mesh };

        Kind kind = Kind::Box;
        Vec3 center{};
        Vec3 size{1, 1, 1};
        std::shared_ptr<const Mesh> mesh; ///< For `Kind::Mesh`, which has no shape without one.

        bool operator==(const Geometry&) const = default;
    };

    bool isTrigger = false;

    /// The nearest body that is switched on, on this object or above it; null when there is none.
    Rigidbody* Body() const;

    virtual Geometry GetGeometry() const = 0;

    void OnDrawGizmos(Gizmos& gizmos) const override;

    static void Describe(Type<Collider>& type);

private:
    void OnEnable() final;
    void OnDisable() final;
};

} // namespace Engine
