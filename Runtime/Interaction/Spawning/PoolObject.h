#pragma once

#include "Runtime/Interaction/Spawning/ObjectPool.h"
#include "Runtime/Interaction/Spawning/TimedObjectPool.h"

/// Links a pooled copy to the pool that made it.
class PoolObject final : public Engine::Component {
public:
    Engine::Ref<ObjectPool> pool;
    Engine::Ref<TimedObjectPool> timedPool;

    /// Brings out the pool's next copy. This one stays where it is, unless it is the next.
    void Reset();

    static void Describe(Engine::Type<PoolObject>& type);
};
