/*
 * Forwards Reset to the pool that is set, trying `pool` before `timedPool`; with neither set,
 * nothing happens.
 */
#include "Runtime/Interaction/Spawning/PoolObject.h"

using namespace Engine;

void PoolObject::Reset() {
    if (pool) pool->SpawnObject();
    else if (timedPool) timedPool->SpawnObject();
}

void PoolObject::Describe(Type<PoolObject>& type) {
    type.Field("pool", &PoolObject::pool).Tooltip("Set by the pool");
    type.Field("timedPool", &PoolObject::timedPool).Tooltip("Set by the pool");
    type.Operation("Reset", &PoolObject::Reset);
}
