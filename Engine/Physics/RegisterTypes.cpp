/*
 * Enters the colliders and the rigid body in the type registry, on behalf of `RegisterTypes`,
 * which calls one such function per folder.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider>();
    types.Add<MeshCollider>();
    types.Add<Rigidbody>();
    types.Add<SphereCollider>();
}

} // namespace Engine
