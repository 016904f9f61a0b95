#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace ORV {

enum class SpawnSelectionMode { Random, Sequential, First, Last, Specific };

/// Sits on the root of the player's rig, and puts it at one of its spawn points.
class PlayerSpawnManager final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;
    SpawnSelectionMode selectionMode = SpawnSelectionMode::Random;
    int specificSpawnIndex = 0;
    bool matchRotation = true;
    bool autoSpawnOnStart = true;
    Engine::Vec3 positionOffset{};
    Engine::Vec3 rotationOffset{};
    bool logSpawnInfo = true;
    bool showSpawnGizmos = true;

    Engine::Event<> onPlayerSpawned;
    Engine::Event<Engine::Ref<Engine::SceneObject>> onSpawnPointSelected;
    Engine::Event<Engine::Vec3> onSpawnPositionSet;

    /// At the point that `selectionMode` picks. Missing points are first dropped from the list.
    void SpawnPlayer();

    // Neither moves the sequential selection on.
    void SpawnPlayerAtIndex(int spawnIndex);
    void SpawnPlayerAtPoint(Engine::SceneObject* spawnPoint);

    void AddSpawnPoint(Engine::SceneObject* newSpawnPoint);
    void RemoveSpawnPoint(const Engine::SceneObject* spawnPointToRemove);

    Engine::SceneObject* GetCurrentSpawnPoint() const { return currentSpawnPoint; }
    int GetSpawnPointCount() const { return Engine::CountOf(spawnPoints); }

    static void Describe(Engine::Type<PlayerSpawnManager>& type);

private:
    void OnValidate() override { specificSpawnIndex = ClampedSpecificIndex(); }
    void OnStart() override;

    bool ValidateSpawnPoints();
    int SelectSpawnIndex() const;
    int ClampedSpecificIndex() const { return Engine::Clamp(specificSpawnIndex, 0, GetSpawnPointCount() - 1); }
    void MovePlayerToSpawnPoint(Engine::SceneObject& spawnPoint);
    Engine::Logger Log() const { return {logSpawnInfo, "[PlayerSpawnManager] "}; }

    int lastUsedSpawnIndex = -1;
    Engine::Ref<Engine::SceneObject> currentSpawnPoint;
};

} // namespace ORV
