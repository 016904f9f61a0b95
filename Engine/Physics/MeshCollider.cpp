/*
 * Supplies a collider's geometry from its own mesh or, without one, from the mesh that the
 * object's MeshRenderer holds at that moment.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

Collider::Geometry MeshCollider::GetGeometry() const {
    const auto* renderer = mesh ? nullptr : GetComponent<MeshRenderer>();
    // Null when neither has a mesh.
    return {.kind = Geometry::Kind::Mesh, .mesh = renderer ? renderer->mesh : mesh};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.ExecutionOrder(Physics::kExecutionOrder);
    type.Include<Collider>();
    type.Field("mesh", &MeshCollider::mesh).Tooltip("Left out, it is the mesh of the object's MeshRenderer");
}

} // namespace Engine
