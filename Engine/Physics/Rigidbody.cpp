/*
 * Describes the body to the type system and keeps `Physics` informed of it. `OnEnable` adds the
 * body and `OnDisable` takes it out again, so the two calls must stay paired. Fields and
 * operations are registered by name next to the member that each one stands for.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/Physics.h"

namespace Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.ExecutionOrder(Physics::kExecutionOrder);
    type.Field("mass", &Rigidbody::mass).Tooltip("Kilograms");
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic).Tooltip("Moved by hands and components, never by forces");
    type.Field("velocity", &Rigidbody::velocity).Tooltip("Metres per second");
    type.Field("angularVelocity", &Rigidbody::angularVelocity).Tooltip("Degrees per second about the world's axes");

    type.Operation("Stop", &Rigidbody::Stop);
    type.Operation("MovePosition", &Rigidbody::MovePosition);
    type.Operation("MoveRotation", &Rigidbody::MoveRotation);
}

void Rigidbody::OnEnable() { Use<Physics>().Add(*this); }

void Rigidbody::OnDisable() { Use<Physics>().Remove(*this); }

} // namespace Engine
