#pragma once

#include "Engine/Graphics/Renderer.h"

/// A progress bar made of renderers, which light up one at a time.
class ProgressMarker final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> meshRenderers;
    std::shared_ptr<Engine::Material> onMaterial;
    std::shared_ptr<Engine::Material> offMaterial;
    Engine::Event<> OnCompleted;

    /// Does nothing once all are lit.
    void Increment();

    static void Describe(Engine::Type<ProgressMarker>& type);

private:
    void OnStart() override;

    int activatedCount = 0;
};
