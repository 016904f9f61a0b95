/*
 * Describes the sphere's two fields on top of what `Collider` describes, and gives it the same
 * execution order as `Rigidbody`.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Physics/Physics.h"

namespace Engine {

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.ExecutionOrder(Physics::kExecutionOrder);
    type.Include<Collider>();
    type.Field("center", &SphereCollider::center);
    type.Field("radius", &SphereCollider::radius).Tooltip("Multiplied by the largest of the object's three scales");
}

} // namespace Engine
