/*
 * Adds the condition latch, the key bindings and the tag and proximity triggers to the type
 * registry that the caller passes in.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Triggers/CombinedObjectTrigger.h"
#include "Runtime/Interaction/Triggers/KeyEventManager.h"
#include "Runtime/Interaction/Triggers/ObjectTrigger.h"
#include "Runtime/Interaction/Triggers/ProximityTrigger.h"

namespace ORV {

void RegisterTriggerTypes(Engine::TypeRegistry& types) {
    types.Add<CombinedObjectTrigger>();
    types.Add<KeyEventManager>();
    types.Add<ObjectTrigger>();
    types.Add<ProximityTrigger>();
}

} // namespace ORV
