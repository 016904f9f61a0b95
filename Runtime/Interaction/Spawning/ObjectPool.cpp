/*
 * Fills the pool on creation and links each copy back to it, so that PoolObject can ask for the
 * next.
 */
#include "Runtime/Interaction/Spawning/ObjectPool.h"

#include "Runtime/Interaction/Spawning/PoolObject.h"

using namespace Engine;

void ObjectPool::Describe(Type<ObjectPool>& type) { DescribePool(type); }

void ObjectPool::OnCreate() {
    // Must precede Fill, which places the copies at this point.
    spawnPoint = Object().Position();
    Fill();
}

void ObjectPool::Adopt(SceneObject& copy) {
    if (auto* link = copy.GetComponent<PoolObject>()) link->pool = this;
}
