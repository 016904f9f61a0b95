#pragma once

#include "Runtime/Interaction/Spawning/Pool.h"

/// Brings out randomly turned copies at an interval, wherever the pool is at the time. It makes new
/// copies whenever it is switched on, and deactivating its object stops it.
class TimedObjectPool final : public Pool {
public:
    float spawnInterval = 2;
    bool startSpawningOnAwake = true;

    /// The first copy comes at once. Ignored while it is spawning.
    void StartSpawning();
    void StopSpawning() { spawning.Stop(); }
    bool IsSpawning() const { return spawning.IsRunning(); }

    /// Takes effect after the current wait.
    void SetSpawnInterval(float newInterval) { spawnInterval = newInterval; }
    void RestartSpawningWithInterval(float newInterval);

    static void Describe(Engine::Type<TimedObjectPool>& type);

private:
    void OnEnable() override { Fill(); }
    void OnStart() override;

    Engine::Vec3 SpawnPoint() const override { return Object().Position(); }
    void Adopt(Engine::SceneObject& copy) override;
    Engine::Routine KeepSpawning();

    Engine::RoutineHandle spawning;
};
