#include "Engine/UI/Reveal.h"

#include "Engine/Scene/Tween.h"

namespace Engine {

Routine Reveal(Ref<TextDisplay> display, std::vector<std::string> pieces, float seconds) {
    ShowText(display, "");
    if (pieces.empty()) co_return;

    // Going by the time that has passed keeps up even with pieces that are shorter than a frame.
    std::size_t shown = 0;
    const auto catchUp = [&](float t) {
        const auto due = static_cast<std::size_t>(t * static_cast<float>(pieces.size()));
        for (; display && shown <= due && shown < pieces.size(); ++shown) display->text += pieces[shown];
    };
    catchUp(0);
    if (seconds > 0) co_await NextFrame();
    co_await Tween(seconds, catchUp);
}

} // namespace Engine
