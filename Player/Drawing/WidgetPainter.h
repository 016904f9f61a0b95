#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Player/Drawing/Canvas.h"
#include "Player/Drawing/Sheet.h"

namespace Player {

/// Gives the widgets their looks.
class WidgetPainter {
public:
    explicit WidgetPainter(Canvas& canvas);

    void Begin(const Highlight& nowHighlighted);
    void Draw(const Engine::Widget& widget, const Plate& plate, float alpha = 1);

    /// A line of text on a dark strip at the bottom of the screen.
    void DrawHint(std::string_view hint, const Plate& screen);

private:
    /// A font file that cannot be read is logged, and has no typeface.
    struct LoadedFont {
        explicit LoadedFont(const Engine::Font& font);

        std::optional<Typeface> typeface;
    };

    void DrawImage(const Engine::Image& image, const Plate& plate);
    void DrawButton(const Engine::Button& button, const Plate& plate);
    void DrawSlider(const Engine::Slider& slider, const Plate& plate);
    void DrawField(const Engine::InputField& field, const Plate& plate);
    void DrawText(const Engine::TextDisplay& display, const Plate& plate);

    /// Every box goes through here, to fade with its overlay.
    void Box(const Plate& plate, float radius, Engine::Color color, float sheen = 0);

    /// `color` as it shows while the control is disabled, pressed or under the pointer.
    Engine::Color InState(const Engine::Control& control, Engine::Color color) const;

    Canvas& canvas;
    Typeface ownTypeface;
    AssetCache<Engine::Font, LoadedFont> fonts;
    Highlight highlight;
    float opacity = 1;
};

} // namespace Player
