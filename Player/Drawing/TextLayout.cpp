/*
 * Turns tagged UTF-8 text into letters placed in a rectangle. Read decodes it once into characters
 * with a colour and a width in ems; Wrap then cuts those into lines, again for each smaller size
 * that is tried, until the text fits; and the lines are finally placed from the top down. Lines
 * are views into the characters, which must therefore stay unchanged until the letters are made.
 */
#include "Player/Drawing/TextLayout.h"

#include <unicode/utf8.h>

#include <charconv>
#include <span>

#include "Engine/Graphics/Texture.h"

namespace Player {
namespace {

using namespace Engine;
using Alignment = TextDisplay::Alignment;

// In ems.
constexpr float kLinePitch = 1.25f;
// From the top of the text down to the first baseline.
constexpr float kAboveBaseline = 0.86f;

struct Character {
    char32_t code = 0;
    Color color;
    float width = 0;
};

using Line = std::span<const Character>;

/// Takes `<color=#RRGGBB>` or `<color=#RRGGBBAA>` off the front of `text`.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<color=#";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::string_view rest = text.substr(kOpening.size());
    std::uint32_t value = 0;
    // The count of digits read decides, so nine digits are refused even though the number
    // overflows. The text is left untouched unless the whole tag matches.
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;

    text = rest.substr(digits + 1);
    // Six digits get a full alpha: FF8000 becomes FF8000FF, which the shifts below split into
    // bytes.
    if (digits == 6) value = value << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Pixel{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

char32_t TakeCharacter(std::string_view& text) {
    std::size_t used = 0;
    UChar32 code = 0;
    // A malformed sequence becomes U+FFFD and still uses up at least one byte, so the loop in Read
    // always ends. The text must not be empty.
    U8_NEXT_OR_FFFD(text.data(), used, text.size(), code);
    text.remove_prefix(used);
    return code == '\t' ? ' ' : code;
}

std::vector<Character> Read(std::string_view text, const TextStyle& style, const TextLayout::Measure& measure) {
    constexpr std::string_view kClosing = "</color>";
    std::vector<Character> characters;
    // A stack, so that tags nest. The style's colour at the bottom is never popped, and a closing
    // tag with nothing open is shown as text.
    std::vector<Color> colors{style.color};
    while (!text.empty()) {
        if (const std::optional<Color> tint = style.readsTags ? TakeColorTag(text) : std::nullopt) {
            // The alphas multiply, so text that is fading takes its coloured parts along: 0.5 in
            // the tag and 0.5 in the style give 0.25.
            colors.push_back({tint->r, tint->g, tint->b, tint->a * style.color.a});
        } else if (colors.size() > 1 && text.starts_with(kClosing)) {
            colors.pop_back();
            text.remove_prefix(kClosing.size());
        } else if (const char32_t code = TakeCharacter(text); code != '\r') {
            characters.push_back({code, colors.back(), code == '\n' ? 0 : measure(code)});
        }
    }
    while (!characters.empty() && characters.back().code == '\n') characters.pop_back();
    return characters;
}

struct Wrapping {
    std::vector<Line> lines;
    bool splitsWord = false;

    // Three lines take 2 * 1.25 + 1.1 = 3.6 ems. Wrap yields at least one line, even for empty
    // text, so the subtraction cannot wrap around.
    float Height() const { return static_cast<float>(lines.size() - 1) * kLinePitch + 1.1f; }
};

// With a room of 4 and characters of width 1, "ab cd" overflows at the d, goes back to the blank
// at 2, and yields "ab" and "cd".
Wrapping Wrap(Line rest, float room) {
    Wrapping wrapping;
    for (;;) {
        std::size_t end = 0;
        std::size_t lastBlank = 0;
        for (float width = 0; end < rest.size() && rest[end].code != '\n'; ++end) {
            if (rest[end].code == ' ') lastBlank = end;
            width += rest[end].width;
            // The first character is taken however wide it is, or a narrow room would never let
            // the loop advance.
            if (width > room && end > 0) break;
        }
        const bool isFull = end < rest.size() && rest[end].code != '\n';
        // A lastBlank of 0 means that no blank was found, and one at the very start counts as
        // none, since breaking there would give an empty line.
        const bool splits = isFull && lastBlank == 0;
        if (isFull && !splits) end = lastBlank;
        wrapping.lines.push_back(rest.first(end));
        wrapping.splitsWord |= splits;
        if (end == rest.size()) return wrapping;
        // The blank or line break at the cut is dropped; a split word loses nothing.
        rest = rest.subspan(splits ? end : end + 1);
    }
}

float WidthOf(Line line) {
    float width = 0;
    for (const Character& character : line) width += character.width;
    return width;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareShare(Alignment alignment) {
    const bool left = alignment == Alignment::Left || alignment == Alignment::TopLeft;
    const bool top = alignment == Alignment::Top || alignment == Alignment::TopLeft;
    return {left ? 0 : alignment == Alignment::Right ? 1 : 0.5f, top ? 0 : 0.5f};
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 size, const Measure& measure) {
    constexpr float kShrinkStep = 0.94f;
    constexpr float kSplitWordsBelow = 0.5f;
    constexpr float kSmallest = 0.02f;

    const std::vector<Character> characters = Read(text, style, measure);
    TextLayout layout;
    Wrapping wrapping;
    // Words may be split only below half size, which the twelfth step reaches first, at about
    // 0.48. If nothing fits, the last and smallest attempt is kept and overflows.
    for (float scale = 1; scale > kSmallest; scale *= kShrinkStep) {
        layout.em = style.em * scale;
        wrapping = Wrap(characters, size.x / layout.em);
        if (wrapping.Height() * layout.em <= size.y && (!wrapping.splitsWord || scale < kSplitWordsBelow)) break;
    }

    const Vec2 share = SpareShare(style.alignment);
    // In a height of 0.1 with an em of 0.02, one centred line is 0.022 high. Half of the spare
    // 0.078 goes above it, which puts the baseline at 0.05 - 0.039 - 0.0172 = -0.0062.
    float baseline = size.y / 2 - (size.y - wrapping.Height() * layout.em) * share.y - kAboveBaseline * layout.em;
    for (const Line line : wrapping.lines) {
        // Every line sets the end afresh, so after the loop it stands behind the last letter, or
        // where the first would go if there is none.
        layout.end = {(size.x - WidthOf(line) * layout.em) * share.x - size.x / 2, baseline};
        for (const Character& character : line) {
            layout.letters.push_back({character.code, character.color, layout.end});
            layout.end.x += character.width * layout.em;
        }
        baseline -= kLinePitch * layout.em;
    }
    return layout;
}

} // namespace Player
