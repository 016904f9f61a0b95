#pragma once

#include "Engine/Graphics/LineRenderer.h"

/// Keeps a line arched between two objects. It bulges upward near its start.
class ArcDrawer final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> startTransform;
    Engine::Ref<Engine::SceneObject> endTransform;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float height = 1;
    float heightCoef = 20;
    int segments = 50;

    void Show();
    void Hide();

    static void Describe(Engine::Type<ArcDrawer>& type);

private:
    void OnUpdate() override;
};
