/*
 * Takes spawned objects out of use when they enter a trigger volume, and asks their spawners for
 * new ones. OnTriggerEnter filters by tracker, tag, spawner and cooldown, while ManualCleanup
 * needs only a tracker with a spawner. Both end in CleanUp, which starts the cooldown, plays the
 * feedback, raises the events, requests the replacement and switches the object off. The list of
 * cooldowns is shared by all entries and holds one start time for each spawner.
 */
#include "Runtime/UtilScripts/SpawnerCleanupTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Runtime/Interaction/Triggers/TriggerVolumes.h"

namespace ORV {

using namespace Engine;

void SpawnerCleanupTrigger::ManualCleanup(SceneObject* targetObject) {
    // Null is ignored silently, while an object that lacks a tracker or a spawner gets a warning
    // that says which.
    if (!targetObject) return;
    auto* tracker = targetObject->GetComponent<SpawnedObjectTracker>();
    if (tracker && tracker->originSpawner) return CleanUp(*tracker);
    Log().Warning("Cannot manually clean up {0} - {1}", targetObject->name,
                  tracker ? "no origin spawner reference" : "no SpawnedObjectTracker component");
}

void SpawnerCleanupTrigger::AddAllowedTag(const std::string& tag) { AddTag(allowedTags, tag); }

void SpawnerCleanupTrigger::RemoveAllowedTag(const std::string& tag) { RemoveTag(allowedTags, tag); }

void SpawnerCleanupTrigger::Describe(Type<SpawnerCleanupTrigger>& type) {
    using Self = SpawnerCleanupTrigger;
    type.Group("Cleanup Settings");
    type.Field("replacementDelay", &Self::replacementDelay).Tooltip("Seconds; negative for the spawner's own delay");
    type.Field("allowRapidTriggers", &Self::allowRapidTriggers).Tooltip("No cooldown applies");
    type.Field("spawnerCooldown", &Self::spawnerCooldown).Tooltip("Seconds between two objects of one spawner");
    type.Group("Filter Settings");
    type.Field("allowedTags", &Self::allowedTags).Tooltip("An empty list takes all");
    type.Field("caseSensitive", &Self::caseSensitive);
    type.Group("Debug Settings");
    type.Field("logEvents", &Self::logEvents);
    type.Field("showVisualFeedback", &Self::showVisualFeedback).Tooltip("Switches the effect and the sound");
    type.Group("Visual/Audio Feedback");
    type.Field("cleanupEffect", &Self::cleanupEffect);
    type.Field("cleanupSound", &Self::cleanupSound);
    type.Group("Events");
    type.Field("onObjectCleanedup", &Self::onObjectCleanedup);
    type.Field("onSpawnerTriggered", &Self::onSpawnerTriggered);
    type.Field("onCleanupTriggered", &Self::onCleanupTriggered);

    type.Operation("ManualCleanup", &Self::ManualCleanup);
    type.Operation("SetReplacementDelay", &Self::SetReplacementDelay);
    type.Operation("AddAllowedTag", &Self::AddAllowedTag);
    type.Operation("RemoveAllowedTag", &Self::RemoveAllowedTag);
    type.Operation("ClearCooldowns", &Self::ClearCooldowns);
}

void SpawnerCleanupTrigger::OnStart() {
    // The source is fetched only if a sound is set by now. Otherwise audioSource stays null, and
    // PlayFeedback plays no sound.
    if (cleanupSound) audioSource = &Object().GetOrAddComponent<AudioSource>();
    RequireTriggerCollider(*this);
}

void SpawnerCleanupTrigger::OnTriggerEnter(Collider& other) {
    const SceneObject& candidate = other.Object();
    auto* tracker = candidate.GetComponent<SpawnedObjectTracker>();
    if (!tracker) return Log().Info("{0} has no SpawnedObjectTracker - ignoring", candidate.name);
    if (!allowedTags.empty() && !ListsTag(allowedTags, candidate.tag, caseSensitive))
        return Log().Info("{0} tag '{1}' not in allowed tags - ignoring", candidate.name, candidate.tag);

    const ObjectSpawner* spawner = tracker->originSpawner;
    if (!spawner) return Log().Warning("{0} has SpawnedObjectTracker but no origin spawner!", candidate.name);
    // The object is left active and nothing is queued. With a cooldown of 2 seconds, a second
    // object of the same spawner that enters after 1.5 seconds stays as it is, and this method
    // looks at it again only when it next enters.
    if (const Cooldown* cooldown = CooldownOf(spawner)) {
        return Log().Info("Spawner {0} is on cooldown ({1:F1}s / {2}s)", spawner->Name(), cooldown->Age(),
                          spawnerCooldown);
    }
    CleanUp(*tracker);
}

// The tracker must have an origin spawner, which both callers check, as the log line reads its
// name.
void SpawnerCleanupTrigger::CleanUp(SpawnedObjectTracker& tracker) {
    SceneObject& taken = tracker.Object();
    const Ref<ObjectSpawner> spawner = tracker.originSpawner;
    Log().Info("Cleaning up {0} (age: {1:F1}s) from spawner {2}", taken.name, tracker.GetAge(), spawner->Name());
    // Started ahead of the events, so that an entry set off by a listener already finds the
    // cooldown running.
    if (!allowRapidTriggers) StartCooldown(spawner);
    if (showVisualFeedback) PlayFeedback(taken.Position());

    onObjectCleanedup.Raise(&taken);
    onSpawnerTriggered.Raise(spawner);
    onCleanupTriggered.Raise();
    // The field may be negative, which leaves the delay to the spawner; SetReplacementDelay cannot
    // store such a value, as it raises it to 0.
    tracker.TriggerReplacement(replacementDelay);
    // Only the tracker's own object is switched off, and it is not destroyed.
    taken.SetActive(false);
}

void SpawnerCleanupTrigger::PlayFeedback(Vec3 position) const {
    if (cleanupEffect) {
        cleanupEffect->Object().SetPosition(position);
        cleanupEffect->Play();
    }
    if (audioSource) audioSource->PlayOneShot(cleanupSound);
}

// Drops the spawner's earlier entry and those of spawners that no longer exist, so the list holds
// at most one entry for each living spawner. A manual cleanup during a cooldown therefore starts
// it afresh.
void SpawnerCleanupTrigger::StartCooldown(ObjectSpawner* spawner) {
    std::erase_if(spawnerCooldowns, [&](const Cooldown& it) { return !it.spawner || it.spawner == spawner; });
    spawnerCooldowns.push_back({spawner, Time::Now()});
}

// The result points into the list, so it must not be kept across StartCooldown or ClearCooldowns.
// An expired entry may still be listed but is passed over: with a cooldown of 2 seconds, an age of
// exactly 2 no longer counts.
const SpawnerCleanupTrigger::Cooldown* SpawnerCleanupTrigger::CooldownOf(const ObjectSpawner* spawner) const {
    if (allowRapidTriggers) return nullptr;
    for (const Cooldown& cooldown : spawnerCooldowns) {
        if (cooldown.spawner == spawner && cooldown.Age() < spawnerCooldown) return &cooldown;
    }
    return nullptr;
}

} // namespace ORV
