/*
 * Passes a copy's request on to the spawner it is linked to, and does nothing while that link is
 * empty.
 */
#include "Runtime/Interaction/Spawning/SpawnedPrefab.h"

using namespace Engine;

void SpawnedPrefab::CallSpawnPrefab() {
    if (MySpawner) MySpawner->SpawnPrefab();
}

void SpawnedPrefab::Describe(Type<SpawnedPrefab>& type) {
    type.State("MySpawner", &SpawnedPrefab::MySpawner);
    type.Operation("CallSpawnPrefab", &SpawnedPrefab::CallSpawnPrefab);
}
