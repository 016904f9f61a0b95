/*
 * Adds the component types for moving a camera, following a grab and resetting parts to the
 * registry passed in.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Objects/CameraMover.h"
#include "Runtime/Interaction/Objects/GrabObjectFollower.h"
#include "Runtime/Interaction/Objects/PartSet.h"

namespace ORV {

void RegisterObjectTypes(Engine::TypeRegistry& types) {
    types.Add<CameraMover>();
    types.Add<PartSet>();
    types.Add<Tandrel::GrabObjectFollower>();
}

} // namespace ORV
