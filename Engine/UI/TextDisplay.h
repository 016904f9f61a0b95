#pragma once

#include "Engine/Graphics/Font.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Shows text, wrapped to its width. `<color=#RRGGBBAA>` and `</color>` tint a stretch of it.
class TextDisplay final : public Widget {
public:
    enum class Alignment { Center, Left, Right, Top, TopLeft };

    std::string text;
    float fontSize = 24; ///< Millimetres.
    Color color;
    Alignment alignment = Alignment::Center;
    std::shared_ptr<Font> font;

    void SetText(std::string newText) { text = std::move(newText); }
    void SetColor(Color newColor) { color = newColor; }

    static void Describe(Type<TextDisplay>& type);
};

/// Most displays are optional. This shows `text` on one that is there.
inline void ShowText(TextDisplay* display, std::string text) {
    if (display) display->text = std::move(text);
}

} // namespace Engine
