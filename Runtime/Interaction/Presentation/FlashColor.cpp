/*
 * Runs each flash as a routine of its own that paints the renderer frame by frame, from `offColor`
 * to `onColor` and back. Flashes share no state but the material they paint, and a new one does
 * not stop those under way.
 */
#include "Runtime/Interaction/Presentation/FlashColor.h"

#include "Engine/Scene/Tween.h"

using namespace Engine;

void FlashColor::Describe(Type<FlashColor>& type) {
    type.Field("targetRenderer", &FlashColor::targetRenderer);
    type.Field("offColor", &FlashColor::offColor);
    type.Field("onColor", &FlashColor::onColor);
    type.Field("onTime", &FlashColor::onTime).Tooltip("Seconds to fade up");
    type.Field("offTime", &FlashColor::offTime).Tooltip("Seconds to fade down");
    type.Operation("Flash", &FlashColor::Flash);
}

Routine FlashColor::FadeUpAndDown() {
    const auto up = [this](float t) { Paint(Lerp(offColor, onColor, t)); };
    const auto down = [this](float t) { Paint(Lerp(onColor, offColor, t)); };

    // With no time to fade up, the flash begins at its peak, and the wait below lets that colour
    // stand for a frame before the fade down. With both times at zero there is no wait.
    Paint(onTime > 0 ? offColor : onColor);
    if (onTime > 0 || offTime > 0) co_await NextFrame();
    co_await Tween(onTime, up);
    co_await Tween(offTime, down);
    Paint(offColor);
}

// Sets the glow together with the colour so that the two fade as one. The renderer is checked at
// every step, since a fade spans many frames.
void FlashColor::Paint(Color color) const {
    if (!targetRenderer) return;
    Material& material = *targetRenderer->OwnMaterial();
    material.colors[Material::kColor] = color;
    material.colors[Material::kEmissionColor] = color;
}
