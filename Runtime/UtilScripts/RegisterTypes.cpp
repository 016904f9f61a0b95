/*
 * Hands the component types of UtilScripts to the type registry it is given, with one Add call for
 * each type. A new component needs both its include and its own Add line here, since nothing in
 * this function finds types by itself.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/UtilScripts/DelayTrigger.h"
#include "Runtime/UtilScripts/EventInvoker.h"
#include "Runtime/UtilScripts/GrabbableStabilizer.h"
#include "Runtime/UtilScripts/NPCWaypointWalker.h"
#include "Runtime/UtilScripts/ObjectSpawner.h"
#include "Runtime/UtilScripts/PlayerSpawnManager.h"
#include "Runtime/UtilScripts/SceneChanger.h"
#include "Runtime/UtilScripts/SpawnedObjectTracker.h"
#include "Runtime/UtilScripts/SpawnerCleanupTrigger.h"
#include "Runtime/UtilScripts/TransformNavigator.h"

namespace ORV {

void RegisterUtilTypes(Engine::TypeRegistry& types) {
    types.Add<DelayTrigger>();
    types.Add<EventInvoker>();
    types.Add<GrabbableStabilizer>();
    types.Add<NPCWaypointWalker>();
    types.Add<ObjectSpawner>();
    types.Add<PlayerSpawnManager>();
    types.Add<SceneChanger>();
    types.Add<SpawnedObjectTracker>();
    types.Add<SpawnerCleanupTrigger>();
    types.Add<TransformNavigator>();
}

} // namespace ORV
