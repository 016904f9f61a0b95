/*
 * A collider that hands its shape on as a sphere geometry.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;

    // The size is a diameter: the default radius of 0.5 gives 1 on each axis.
    Geometry GetGeometry() const override { return {Geometry::Kind::Sphere, center, Vec3(2 * radius)}; }

    static void Describe(Type<SphereCollider>& type);
};

} // namespace Engine
