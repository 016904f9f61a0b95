/*
 * Copies a template after a delay and hands the copy a link back to this spawner, through which
 * the copy can request its successor.
 */
#include "Runtime/Interaction/Spawning/Spawner.h"

#include "Runtime/Interaction/Spawning/SpawnedPrefab.h"

using namespace Engine;

void Spawner::Describe(Type<Spawner>& type) {
    type.Field("prefabInstance", &Spawner::prefabInstance).Copied().Tooltip("The template to copy");
    type.Operation("SpawnPrefab", &Spawner::SpawnPrefab);
}

// Each request runs its own routine, so two requests one second apart give two copies one second
// apart. The template is checked after the wait, since it may be gone by then.
Routine Spawner::SpawnAfterDelay() {
    constexpr float kDelay = 2;
    co_await Seconds(kDelay);
    if (!prefabInstance) co_return;
    const SceneObject* instance = Instantiate(*prefabInstance, Object().GetPose());
    if (auto* link = instance ? instance->GetComponent<SpawnedPrefab>() : nullptr) link->MySpawner = this;
}
