/*
 * Moves the object that carries this component to a spawn point, chosen by mode, by index or
 * handed in directly. The first two ways pass through ValidateSpawnPoints, which drops empty
 * entries so that selection works on a list with at least one real point. All three end in
 * MovePlayerToSpawnPoint, which sets the pose and then tells the listeners. SpawnPlayer stores its
 * choice in lastUsedSpawnIndex, from which the sequential mode goes on.
 */
#include "Runtime/UtilScripts/PlayerSpawnManager.h"

#include "Engine/Core/Random.h"

namespace ORV {

using namespace Engine;

void PlayerSpawnManager::SpawnPlayer() {
    if (!ValidateSpawnPoints()) return;
    // Stored in every mode, so a switch to Sequential continues from the point used last.
    lastUsedSpawnIndex = SelectSpawnIndex();
    if (SceneObject* spawnPoint = EntryAt(spawnPoints, lastUsedSpawnIndex)) MovePlayerToSpawnPoint(*spawnPoint);
    else Log().Error("Failed to select a valid spawn point on {0}", Name());
}

// The index counts entries after the empty ones are dropped: for A, null, B, index 1 means B and
// index 2 is out of range. The sequential order is not advanced.
void PlayerSpawnManager::SpawnPlayerAtIndex(int spawnIndex) {
    if (!ValidateSpawnPoints()) return;
    if (SceneObject* spawnPoint = EntryAt(spawnPoints, spawnIndex)) MovePlayerToSpawnPoint(*spawnPoint);
    else Log().Error("Spawn index {0} is out of range. Valid range: 0-{1}", spawnIndex, GetSpawnPointCount() - 1);
}

// Skips ValidateSpawnPoints, so it works even when the list is empty.
void PlayerSpawnManager::SpawnPlayerAtPoint(SceneObject* spawnPoint) {
    if (!spawnPoint) return Log().Error("Cannot spawn at null spawn point");
    if (!Contains(spawnPoints, spawnPoint))
        Log().Warning("Spawn point {0} is not in the spawn points list, but will be used anyway", spawnPoint->name);
    MovePlayerToSpawnPoint(*spawnPoint);
}

void PlayerSpawnManager::AddSpawnPoint(SceneObject* newSpawnPoint) {
    if (!newSpawnPoint) return Log().Warning("Cannot add null spawn point");
    if (Contains(spawnPoints, newSpawnPoint))
        return Log().Warning("Spawn point {0} is already in the list", newSpawnPoint->name);
    spawnPoints.emplace_back(newSpawnPoint);
    Log().Info("Added spawn point: {0}. Total spawn points: {1}", newSpawnPoint->name, GetSpawnPointCount());
}

void PlayerSpawnManager::RemoveSpawnPoint(const SceneObject* spawnPointToRemove) {
    // The projection compares the plain pointers held by the entries with the argument.
    const auto entry = std::ranges::find(spawnPoints, spawnPointToRemove, &Ref<SceneObject>::Get);
    // A null argument could match an empty entry, and the log line below reads the name through
    // it.
    if (!spawnPointToRemove || entry == spawnPoints.end()) return;
    spawnPoints.erase(entry);
    Log().Info("Removed spawn point: {0}. Remaining spawn points: {1}", spawnPointToRemove->name, GetSpawnPointCount());
}

void PlayerSpawnManager::Describe(Type<PlayerSpawnManager>& type) {
    using Self = PlayerSpawnManager;
    type.Field("spawnPoints", &Self::spawnPoints);
    type.Field("selectionMode", &Self::selectionMode);
    type.Field("specificSpawnIndex", &Self::specificSpawnIndex).Tooltip("For the Specific mode");
    type.Field("matchRotation", &Self::matchRotation).Tooltip("Also takes the spawn point's rotation");
    type.Field("autoSpawnOnStart", &Self::autoSpawnOnStart);
    type.Field("positionOffset", &Self::positionOffset).Tooltip("Metres along the world's axes");
    type.Field("rotationOffset", &Self::rotationOffset).Tooltip("Degrees, applied after the base rotation");
    type.Field("logSpawnInfo", &Self::logSpawnInfo);
    type.Field("showSpawnGizmos", &Self::showSpawnGizmos).Tooltip("Has no effect");
    type.Field("onPlayerSpawned", &Self::onPlayerSpawned);
    type.Field("onSpawnPointSelected", &Self::onSpawnPointSelected);
    type.Field("onSpawnPositionSet", &Self::onSpawnPositionSet);

    type.State("lastUsedSpawnIndex", &Self::lastUsedSpawnIndex);

    type.Operation("SpawnPlayer", &Self::SpawnPlayer);
    type.Operation("SpawnPlayerAtIndex", &Self::SpawnPlayerAtIndex);
    type.Operation("SpawnPlayerAtPoint", &Self::SpawnPlayerAtPoint);
    type.Operation("AddSpawnPoint", &Self::AddSpawnPoint);
    type.Operation("RemoveSpawnPoint", &Self::RemoveSpawnPoint);
    type.Operation("GetCurrentSpawnPoint", &Self::GetCurrentSpawnPoint);
    type.Operation("GetSpawnPointCount", &Self::GetSpawnPointCount);
}

void PlayerSpawnManager::OnStart() {
    if (autoSpawnOnStart) SpawnPlayer();
}

// May shorten the list, so indexes taken before this call can point to other entries after it.
// True means that at least one entry is left.
bool PlayerSpawnManager::ValidateSpawnPoints() {
    if (spawnPoints.empty()) {
        Log().Error("No spawn points configured on {0}", Name());
        return false;
    }
    // std::erase returns how many entries it removed, so a list without empty ones gives no
    // warning.
    if (const auto removed = std::erase(spawnPoints, nullptr))
        Log().Warning("Removed {0} null spawn point(s) from the list", removed);
    if (spawnPoints.empty()) Log().Error("No valid spawn points remaining on {0}", Name());
    return !spawnPoints.empty();
}

int PlayerSpawnManager::SelectSpawnIndex() const {
    switch (selectionMode) {
    case SpawnSelectionMode::Random:
        return Random::Int(0, GetSpawnPointCount());
    case SpawnSelectionMode::Sequential:
        // With four points, 3 leads to (3 + 1) % 4 = 0. The remainder needs a list that is not
        // empty, which SpawnPlayer has checked by now.
        return (lastUsedSpawnIndex + 1) % GetSpawnPointCount();
    case SpawnSelectionMode::First:
        return 0;
    case SpawnSelectionMode::Last:
        return GetSpawnPointCount() - 1;
    case SpawnSelectionMode::Specific:
        return ClampedSpecificIndex();
    }
    // Reached only when the mode holds a value that matches none of the cases.
    Log().Warning("Unknown selection mode: {0}. Using first spawn point.", selectionMode);
    return 0;
}

void PlayerSpawnManager::MovePlayerToSpawnPoint(SceneObject& spawnPoint) {
    // Set before the events, so a listener already finds the new point as the current one.
    currentSpawnPoint = &spawnPoint;
    // The offset does not turn with the point: (2, 0, 5) plus (0, 1, 0) is (2, 1, 5) whichever way
    // the point faces.
    const Vec3 position = spawnPoint.Position() + positionOffset;
    // Without matchRotation the base is the object's own present rotation. The offset stands on
    // the right, so it applies in the axes of that base.
    const Quat rotation = (matchRotation ? spawnPoint : Object()).Rotation() * Euler(rotationOffset);
    Object().SetPose({position, rotation});
    Log().Info("Spawned player at '{0}' (Position: {1}, Rotation: {2}) using selection mode: {3}", spawnPoint.name,
               position, rotation, selectionMode);
    // The object is already in place when the first listener runs. The chosen point is announced
    // first, then the position, and the general event comes last.
    onSpawnPointSelected.Raise(&spawnPoint);
    onSpawnPositionSet.Raise(position);
    onPlayerSpawned.Raise();
}

} // namespace ORV
