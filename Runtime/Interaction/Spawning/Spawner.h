#pragma once

#include "Engine/Scene/Component.h"

/// Makes a copy of a template at its own pose, two seconds after it starts and after each request.
class Spawner final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> prefabInstance;

    void SpawnPrefab() { StartRoutine(SpawnAfterDelay()); }

    static void Describe(Engine::Type<Spawner>& type);

private:
    void OnStart() override { SpawnPrefab(); }

    Engine::Routine SpawnAfterDelay();
};
