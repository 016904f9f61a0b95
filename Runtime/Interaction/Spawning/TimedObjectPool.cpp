/*
 * Runs one endless routine that brings out a copy, waits for the interval and repeats, until its
 * handle is stopped. The handle also tells whether spawning is on, so no separate flag has to be
 * kept in step.
 */
#include "Runtime/Interaction/Spawning/TimedObjectPool.h"

#include "Engine/Core/Random.h"
#include "Runtime/Interaction/Spawning/PoolObject.h"

using namespace Engine;

void TimedObjectPool::StartSpawning() {
    if (!IsSpawning()) spawning = StartRoutine(KeepSpawning());
}

// Stops first, because StartSpawning does nothing while the routine runs. With eight seconds of a
// wait left, a restart brings out a copy now instead of after those eight seconds.
void TimedObjectPool::RestartSpawningWithInterval(float newInterval) {
    StopSpawning();
    SetSpawnInterval(newInterval);
    StartSpawning();
}

void TimedObjectPool::Describe(Type<TimedObjectPool>& type) {
    type.Group("Pool Settings");
    DescribePool(type);
    type.Group("Spawn Settings");
    type.Field("spawnInterval", &TimedObjectPool::spawnInterval).Tooltip("Seconds between copies");
    type.Field("startSpawningOnAwake", &TimedObjectPool::startSpawningOnAwake);

    type.Operation("StartSpawning", &TimedObjectPool::StartSpawning);
    type.Operation("StopSpawning", &TimedObjectPool::StopSpawning);
    type.Operation("SetSpawnInterval", &TimedObjectPool::SetSpawnInterval);
    type.Operation("RestartSpawningWithInterval", &TimedObjectPool::RestartSpawningWithInterval);
    type.Operation("IsSpawning", &TimedObjectPool::IsSpawning);
}

void TimedObjectPool::OnStart() {
    if (startSpawningOnAwake) StartSpawning();
}

// Turns the copy about the up axis only, so it stays upright. A copy without a PoolObject is still
// turned, but gets no link to this pool.
void TimedObjectPool::Adopt(SceneObject& copy) {
    copy.SetRotation(AngleAxis(Random::Float(0, 360), kUp));
    if (auto* link = copy.GetComponent<PoolObject>()) link->timedPool = this;
}

Routine TimedObjectPool::KeepSpawning() {
    while (true) {
        SpawnObject();
        // The interval is read anew for each wait, which is why a changed value needs no restart.
        co_await Seconds(spawnInterval);
    }
}
