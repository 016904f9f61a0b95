#pragma once

#include "Engine/Scene/Component.h"

namespace ORV {
class SpawnedObjectTracker;
}

/// Keeps one copy of a template at a spawn point, and replaces it once it is carried off or cleared.
class ObjectSpawner final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> prefabToSpawn;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    float spawnDelay = 1;
    float spawnDistance = 5;
    bool spawnOnStart = true;
    bool autoSpawn = true;
    std::string objectTypeId;
    std::string spawnedObjectTag;
    Engine::Ref<Engine::SceneObject> currentSpawnedObject;
    bool logSpawnEvents = false;

    /// Does nothing while there is a current object.
    void SpawnObject();

    /// A negative delay stands for `spawnDelay`.
    void SpawnObjectWithDelay(float customDelay = -1) { StartRoutine(SpawnAfter(customDelay)); }

    // Both forget the current object, which stays in the scene.
    void ClearCurrentObject();
    void ForceSpawn();

    /// Has an object that this did not make replaced like one that it did.
    void RegisterTrackersInObject(Engine::SceneObject* targetObject);

    std::vector<Engine::Ref<ORV::SpawnedObjectTracker>> GetCurrentObjectTrackers() const;
    Engine::SceneObject* GetCurrentSpawnedObject() const { return currentSpawnedObject; }
    int GetTotalSpawnedCount() const { return totalSpawnedCount; }
    bool HasCurrentObject() const { return currentSpawnedObject != nullptr; }

    static void Describe(Engine::Type<ObjectSpawner>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Routine SpawnAfter(float seconds);

    /// False when `root` has no trackers.
    bool InitializeTrackers(const Engine::SceneObject& root, std::string_view message);
    Engine::Logger Log() const { return {logSpawnEvents, "ObjectSpawner {0}: ", Name()}; }

    int totalSpawnedCount = 0;
    bool reportedMissingPrefab = false;
    Engine::RoutineHandle replacement;
};
