#pragma once

#include "Runtime/UtilScripts/ObjectSpawner.h"

namespace ORV {

/// Remembers which spawner made its object, and asks that one for a replacement.
class SpawnedObjectTracker final : public Engine::Component {
public:
    Engine::Ref<ObjectSpawner> originSpawner;
    std::string objectTypeId;
    float spawnTime = 0;

    void Initialize(ObjectSpawner* spawner, std::string typeId = "");
    ObjectSpawner* GetOriginSpawner() const { return originSpawner; }
    float GetAge() const { return Engine::Time::Now() - spawnTime; }

    /// A negative delay stands for the spawner's own. A spawner that has already replaced this object
    /// keeps the one it has.
    void TriggerReplacement(float delay = -1);

    static void Describe(Engine::Type<SpawnedObjectTracker>& type);

private:
    bool BelongsToCurrentObject() const;

    Engine::Ref<Engine::SceneObject> instance; ///< The copy that this came with, even once it is taken out of it.
};

} // namespace ORV
