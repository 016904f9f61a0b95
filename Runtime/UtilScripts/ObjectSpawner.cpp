/*
 * Places copies of a prefab at a spawn point and, while autoSpawn is on, checks on each update
 * whether the current copy has moved far enough to need a successor. currentSpawnedObject steers
 * this: while set it blocks SpawnObject, and once empty it lets OnUpdate start the delayed
 * SpawnAfter routine. Each new copy has its trackers initialized with this spawner and the type
 * id.
 */
#include "Runtime/UtilScripts/ObjectSpawner.h"

#include "Runtime/UtilScripts/SpawnedObjectTracker.h"

using namespace Engine;
using ORV::SpawnedObjectTracker;

void ObjectSpawner::SpawnObject() {
    // Written on each attempt, before any return. OnUpdate reads it to avoid repeating the warning
    // for as long as the prefab is missing.
    reportedMissingPrefab = !prefabToSpawn;
    if (!prefabToSpawn) return Log().Warning("No prefab assigned!");
    if (!spawnPoint) return Log().Warning("No spawn point assigned!");
    // Also settles overlapping delays: if two routines are waiting, the second finds the first
    // one's object and makes none.
    if (HasCurrentObject()) return Log().Info("Skipping spawn - object already exists");

    const Pose pose = spawnPoint->GetPose();
    SceneObject* copy = Instantiate(*prefabToSpawn, pose);
    if (!copy) return;
    SceneObject& instance = *copy;
    // Set before the trackers are initialized, so one that asks the spawner for its current object
    // gets this copy.
    currentSpawnedObject = &instance;
    ++totalSpawnedCount;
    if (!spawnedObjectTag.empty()) instance.tag = spawnedObjectTag;
    // Missing trackers bring only a warning; the copy stays current and its distance is still
    // measured.
    if (!InitializeTrackers(instance, "Initialized tracker on {0}")) {
        Log().Warning("No SpawnedObjectTracker components found in {0} or its children. Add SpawnedObjectTracker "
                      "components to the appropriate child objects in the prefab.",
                      instance.name);
    }
    Log().Info("Spawned object #{0} at {1}", totalSpawnedCount, pose.position);
}

void ObjectSpawner::ClearCurrentObject() {
    if (HasCurrentObject()) Log().Info("Clearing current object reference");
    currentSpawnedObject = nullptr;
}

void ObjectSpawner::ForceSpawn() {
    // SpawnObject would skip if the reference were still set. The former copy is no longer
    // watched.
    currentSpawnedObject = nullptr;
    SpawnObject();
}

// Leaves currentSpawnedObject and the count alone, so OnUpdate goes on measuring the distance of
// the current object.
void ObjectSpawner::RegisterTrackersInObject(SceneObject* targetObject) {
    if (!targetObject) return Log().Warning("Cannot register trackers in null object");
    if (!InitializeTrackers(*targetObject, "Manually registered tracker on {0}"))
        Log().Warning("No SpawnedObjectTracker components found in {0} or its children", targetObject->name);
}

std::vector<Ref<SpawnedObjectTracker>> ObjectSpawner::GetCurrentObjectTrackers() const {
    if (!HasCurrentObject()) return {};
    const auto trackers = currentSpawnedObject->GetComponentsInChildren<SpawnedObjectTracker>();
    return {trackers.begin(), trackers.end()};
}

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Group("Spawn Settings");
    type.Field("prefabToSpawn", &ObjectSpawner::prefabToSpawn).Copied();
    type.Field("spawnPoint", &ObjectSpawner::spawnPoint);
    type.Field("spawnDelay", &ObjectSpawner::spawnDelay).Tooltip("Seconds before a replacement appears");
    type.Field("spawnDistance", &ObjectSpawner::spawnDistance).Tooltip("Metres at which an object counts as taken");
    type.Field("spawnOnStart", &ObjectSpawner::spawnOnStart);
    type.Field("autoSpawn", &ObjectSpawner::autoSpawn).Tooltip("Replace an object that is taken or gone");
    type.Group("Spawned Object Settings");
    type.Field("objectTypeId", &ObjectSpawner::objectTypeId).Tooltip("Handed to the trackers of each object");
    type.Field("spawnedObjectTag", &ObjectSpawner::spawnedObjectTag).Tooltip("Given to each object, unless empty");
    type.Group("Debug");
    type.Field("currentSpawnedObject", &ObjectSpawner::currentSpawnedObject);
    type.Field("logSpawnEvents", &ObjectSpawner::logSpawnEvents);

    type.Operation("SpawnObject", &ObjectSpawner::SpawnObject);
    // The default is repeated here because a pointer to a member function does not carry default
    // arguments.
    type.Operation("SpawnObjectWithDelay", &ObjectSpawner::SpawnObjectWithDelay).Defaults(-1.0f);
    type.Operation("ClearCurrentObject", &ObjectSpawner::ClearCurrentObject);
    type.Operation("ForceSpawn", &ObjectSpawner::ForceSpawn);
    type.Operation("RegisterTrackersInObject", &ObjectSpawner::RegisterTrackersInObject);
    type.Operation("GetCurrentObjectTrackers", &ObjectSpawner::GetCurrentObjectTrackers);
    type.Operation("GetCurrentSpawnedObject", &ObjectSpawner::GetCurrentSpawnedObject);
    type.Operation("GetTotalSpawnedCount", &ObjectSpawner::GetTotalSpawnedCount);
    type.Operation("HasCurrentObject", &ObjectSpawner::HasCurrentObject);
}

void ObjectSpawner::OnStart() {
    if (spawnOnStart) SpawnObject();
}

void ObjectSpawner::OnUpdate() {
    if (!autoSpawn || !spawnPoint) return;
    if (HasCurrentObject()) {
        const float distance = Distance(currentSpawnedObject->Position(), spawnPoint->Position());
        // With a distance of 5, an object at 4.9 stays current and one at 5 counts as taken.
        // Written as a negated test, it also returns when the distance is not a number.
        if (!(distance >= spawnDistance)) return;
        Log().Info("Object moved {0:F2}m away, spawning replacement", distance);
        // Control runs on from here, so the wait for the replacement begins in this same update.
        currentSpawnedObject = nullptr;
    }
    // With no prefab, one attempt is made and warns; further ones wait until a prefab is assigned.
    const bool worthTrying = prefabToSpawn || !reportedMissingPrefab;
    // Without the IsRunning test each update during the delay would start one more routine.
    if (worthTrying && !replacement.IsRunning()) replacement = StartRoutine(SpawnAfter(spawnDelay));
}

Routine ObjectSpawner::SpawnAfter(float seconds) {
    if (seconds < 0) seconds = spawnDelay;
    Log().Info("Waiting {0}s before spawning", seconds);
    co_await Seconds(seconds);
    // SpawnObject repeats its checks, since the prefab, spawn point or current object may have
    // changed during the wait.
    SpawnObject();
}

// The message is a format text whose {0} receives the tracker's name, which lets spawning and
// manual registration share this loop.
bool ObjectSpawner::InitializeTrackers(const SceneObject& root, std::string_view message) {
    const auto trackers = root.GetComponentsInChildren<SpawnedObjectTracker>();
    for (SpawnedObjectTracker* tracker : trackers) {
        tracker->Initialize(this, objectTypeId);
        Log().Info(message, tracker->Name());
    }
    return !trackers.empty();
}
