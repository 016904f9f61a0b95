#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

/// Rays meet the mesh's triangles, from either side; everything else meets its convex hull.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> mesh;

    Geometry GetGeometry() const override;

    static void Describe(Type<MeshCollider>& type);
};

} // namespace Engine
