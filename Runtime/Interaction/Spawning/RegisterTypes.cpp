/*
 * Adds the pool, pooled object, spawner and spawned copy components to the type registry that the
 * caller passes in, with one Add call for each type.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Spawning/ObjectPool.h"
#include "Runtime/Interaction/Spawning/PoolObject.h"
#include "Runtime/Interaction/Spawning/SpawnedPrefab.h"
#include "Runtime/Interaction/Spawning/Spawner.h"
#include "Runtime/Interaction/Spawning/TimedObjectPool.h"

namespace ORV {

void RegisterSpawningTypes(Engine::TypeRegistry& types) {
    types.Add<ObjectPool>();
    types.Add<PoolObject>();
    types.Add<SpawnedPrefab>();
    types.Add<Spawner>();
    types.Add<TimedObjectPool>();
}

} // namespace ORV
