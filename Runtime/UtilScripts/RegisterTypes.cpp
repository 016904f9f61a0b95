#include "Runtime/RegisterTypes.h"

#include "Runtime/UtilScripts/DelayTrigger.h"
#include "Runtime/UtilScripts/GrabbableStabilizer.h"
#include "Runtime/UtilScripts/NPCWaypointWalker.h"
#include "Runtime/UtilScripts/PlayerSpawnManager.h"
#include "Runtime/UtilScripts/TransformNavigator.h"

namespace ORV {

void RegisterUtilTypes(Engine::TypeRegistry& types) {
    types.Add<DelayTrigger>();
    types.Add<GrabbableStabilizer>();
    types.Add<NPCWaypointWalker>();
    types.Add<PlayerSpawnManager>();
    types.Add<TransformNavigator>();
}

} // namespace ORV
