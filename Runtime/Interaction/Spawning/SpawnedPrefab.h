#pragma once

#include "Runtime/Interaction/Spawning/Spawner.h"

/// Lets a copy ask the `Spawner` that made it for another.
class SpawnedPrefab final : public Engine::Component {
public:
    Engine::Ref<Spawner> MySpawner; ///< Empty on an object that was placed by hand.

    void CallSpawnPrefab();

    static void Describe(Engine::Type<SpawnedPrefab>& type);
};
