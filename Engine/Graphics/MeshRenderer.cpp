/*
 * Carries the mesh's bounds into world space through the object's transform; with no mesh set, the
 * base renderer's bounds at the object's position stand in.
 */
#include "Engine/Graphics/MeshRenderer.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(Object().LocalToWorld()) : Renderer::WorldBounds();
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Include<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh).Tooltip("Quad, Cube, Sphere, Cylinder or Cone; each is one metre across");
}

} // namespace Engine
