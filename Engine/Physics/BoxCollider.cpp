/*
 * Describes the box's fields for the type registry, together with the base collider's, and sets
 * its execution order to the physics' own.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/Physics.h"

namespace Engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.ExecutionOrder(Physics::kExecutionOrder);
    type.Include<Collider>();
    type.Field("center", &BoxCollider::center);
    type.Field("size", &BoxCollider::size).Tooltip("Multiplied by the object's scale");
}

} // namespace Engine
