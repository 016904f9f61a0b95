/*
 * A collider shaped as a box, which makes a fresh geometry from its two fields on each request.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    Geometry GetGeometry() const override { return {Geometry::Kind::Box, center, size}; }

    static void Describe(Type<BoxCollider>& type);
};

} // namespace Engine
