/*
 * Ties a spawned object to its spawner, so that the object itself can ask to be replaced.
 * Initialize records the spawner, the time and the spawned copy, and TriggerReplacement later uses
 * them to tell whether the spawner still counts that copy as current.
 */
#include "Runtime/UtilScripts/SpawnedObjectTracker.h"

namespace ORV {

using namespace Engine;

void SpawnedObjectTracker::Initialize(ObjectSpawner* spawner, std::string typeId) {
    originSpawner = spawner;
    objectTypeId = std::move(typeId);
    spawnTime = Time::Now();
    // Emptied first, so that the test below rests on the hierarchy alone and not on a copy
    // remembered from an earlier call.
    instance = nullptr;
    if (BelongsToCurrentObject()) instance = spawner->GetCurrentSpawnedObject();
}

void SpawnedObjectTracker::TriggerReplacement(float delay) {
    if (!originSpawner) return LogWarning("SpawnedObjectTracker on {0} has no origin spawner reference!", Name());
    // If the spawner has moved on to another object, that one is not cleared.
    if (BelongsToCurrentObject()) originSpawner->ClearCurrentObject();
    originSpawner->SpawnObjectWithDelay(delay);
}

void SpawnedObjectTracker::Describe(Type<SpawnedObjectTracker>& type) {
    type.Group("Spawner Reference");
    type.Field("originSpawner", &SpawnedObjectTracker::originSpawner);
    type.Group("Object Info");
    type.Field("objectTypeId", &SpawnedObjectTracker::objectTypeId);
    type.Field("spawnTime", &SpawnedObjectTracker::spawnTime);

    type.Operation("Initialize", &SpawnedObjectTracker::Initialize).Defaults("");
    type.Operation("GetOriginSpawner", &SpawnedObjectTracker::GetOriginSpawner);
    type.Operation("GetAge", &SpawnedObjectTracker::GetAge);
    type.Operation("TriggerReplacement", &SpawnedObjectTracker::TriggerReplacement).Defaults(-1.0f);
}

bool SpawnedObjectTracker::BelongsToCurrentObject() const {
    const SceneObject* current = originSpawner ? originSpawner->GetCurrentSpawnedObject() : nullptr;
    // A part taken out of its copy is no longer within it, but still matches through instance. The
    // test of current comes first, so two nulls never count as a match.
    return current && (current == instance || Object().IsWithin(*current));
}

} // namespace ORV
