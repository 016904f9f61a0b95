/*
 * Adds the part locator and the player catcher to the registry passed in.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Placement/PartLocator.h"
#include "Runtime/Interaction/Placement/PlayerCatcher.h"

namespace ORV {

void RegisterPlacementTypes(Engine::TypeRegistry& types) {
    types.Add<PartLocator>();
    types.Add<PlayerCatcher>();
}

} // namespace ORV
