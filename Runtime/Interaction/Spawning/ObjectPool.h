#pragma once

#include "Runtime/Interaction/Spawning/Pool.h"

/// Brings out one copy at start and one on each request, at the place where the pool was created.
class ObjectPool final : public Pool {
public:
    static void Describe(Engine::Type<ObjectPool>& type);

private:
    void OnCreate() override;
    void OnStart() override { SpawnObject(); }

    Engine::Vec3 SpawnPoint() const override { return spawnPoint; }
    void Adopt(Engine::SceneObject& copy) override;

    Engine::Vec3 spawnPoint{};
};
