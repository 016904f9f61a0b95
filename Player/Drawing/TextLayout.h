#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/UI/TextDisplay.h"

namespace Player {

struct TextStyle {
    float em = 0.024f; ///< The font's size, in the units of the rectangle.
    Engine::Color color;
    Engine::TextDisplay::Alignment alignment = Engine::TextDisplay::Alignment::Center;
    bool readsTags = true;
};

/// Text set in a rectangle whose centre is the origin.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Engine::Color color;
        Engine::Vec2 pen; ///< Its left end, on the baseline.
    };

    /// The width of a character, in ems.
    using Measure = std::function<float(char32_t)>;

    /// Wraps between words, and shrinks what would overflow. A word is split only to spare the text from
    /// becoming very small. Any tag but a well-formed colour tag is shown as it is written.
    static TextLayout Of(std::string_view text, const TextStyle& style, Engine::Vec2 size, const Measure& measure);

    std::vector<Letter> letters;
    float em = 0;
    Engine::Vec2 end; ///< Where a further letter would go.
};

} // namespace Player
