#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/ParticleEffect.h"
#include "Engine/Physics/ContactListener.h"
#include "Runtime/UtilScripts/SpawnedObjectTracker.h"

namespace ORV {

/// A volume, such as a bin, that switches off tracked objects and has their spawners replace them. The
/// tracker must be on the very object whose collider enters.
class SpawnerCleanupTrigger final : public Engine::Component, public Engine::ContactListener {
public:
    float replacementDelay = 1;
    bool allowRapidTriggers = false;
    float spawnerCooldown = 2;
    std::vector<std::string> allowedTags;
    bool caseSensitive = true;
    bool logEvents = false;
    bool showVisualFeedback = true;
    Engine::Ref<Engine::ParticleEffect> cleanupEffect;
    std::shared_ptr<Engine::AudioClip> cleanupSound;
    Engine::Event<Engine::Ref<Engine::SceneObject>> onObjectCleanedup;
    Engine::Event<Engine::Ref<ObjectSpawner>> onSpawnerTriggered;
    Engine::Event<> onCleanupTriggered;

    /// Heeds neither the tags nor a cooldown, but starts one.
    void ManualCleanup(Engine::SceneObject* targetObject);

    void SetReplacementDelay(float newDelay) { replacementDelay = newDelay > 0 ? newDelay : 0; }
    void AddAllowedTag(const std::string& tag);
    void RemoveAllowedTag(const std::string& tag);
    void ClearCooldowns() { spawnerCooldowns.clear(); }

    static void Describe(Engine::Type<SpawnerCleanupTrigger>& type);

private:
    struct Cooldown {
        Engine::Ref<ObjectSpawner> spawner;
        float since = 0;

        float Age() const { return Engine::Time::Now() - since; }
    };

    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void CleanUp(SpawnedObjectTracker& tracker);
    void PlayFeedback(Engine::Vec3 position) const;
    void StartCooldown(ObjectSpawner* spawner);

    /// Null when the spawner is not cooling down.
    const Cooldown* CooldownOf(const ObjectSpawner* spawner) const;
    Engine::Logger Log() const { return {logEvents, "SpawnerCleanupTrigger: "}; }

    std::vector<Cooldown> spawnerCooldowns;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace ORV
