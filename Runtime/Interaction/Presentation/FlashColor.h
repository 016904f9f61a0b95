#pragma once

#include "Engine/Graphics/Renderer.h"

/// Fades a renderer's colour and glow up, and down again.
class FlashColor final : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> targetRenderer;
    Engine::Color offColor{0, 0, 0, 1};
    Engine::Color onColor{1, 1, 1, 1};
    float onTime = 0.5f;
    float offTime = 1.5f;

    /// Where flashes overlap, the later one shows.
    void Flash() { StartRoutine(FadeUpAndDown()); }

    static void Describe(Engine::Type<FlashColor>& type);

private:
    Engine::Routine FadeUpAndDown();
    void Paint(Engine::Color color) const;
};
