/*
 * Lays out short texts and checks where the letters land, how large they are and what colour they
 * take. Each character is one em wide, so line widths can be counted by hand. Set builds a layout,
 * and LinesOf turns its flat list of letters back into lines.
 */
#include "Player/Drawing/TextLayout.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using Player::TextLayout;

/// In a font whose every character is one em wide.
TextLayout Set(std::string_view text, Vec2 size, Player::TextStyle style = {.em = 1}) {
    return TextLayout::Of(text, style, size, [](char32_t) { return 1.0f; });
}

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    // NAN differs from every number, so the first letter opens a line before back() is used; later
    // a change of baseline opens the next one.
    for (float baseline = NAN; const TextLayout::Letter& letter : layout.letters) {
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
        lines.back() += letter.code;
    }
    return lines;
}

TEST(TextLayoutTest, WrapsBetweenWordsAndAtLineBreaks) {
    // "José and" is eight characters but nine bytes in UTF-8, so it fits a width of 8 when
    // characters are measured.
    const TextLayout layout = Set("José and two more\r\nend", {8, 10});
    EXPECT_THAT(LinesOf(layout), ElementsAre(U"José and", U"two more", U"end"));
    EXPECT_EQ(layout.em, 1);
}

TEST(TextLayoutTest, WhatWouldOverflowShrinksUntilItFits) {
    const Vec2 size(8, 3);
    for (const std::string& text :
         {std::string("a b c d e f g h i j k l m n o p"), std::string("overlength"), std::string(300, 'x')}) {
        const TextLayout layout = Set(text, size);
        EXPECT_LT(layout.em, 1) << text;
        for (const TextLayout::Letter& letter : layout.letters) {
            EXPECT_THAT(letter.pen.x, AllOf(Ge(-size.x / 2), Le(size.x / 2 - layout.em * 0.999f)));
            EXPECT_THAT(letter.pen.y, AllOf(Ge(-size.y / 2), Le(size.y / 2 - layout.em * 0.8f)));
        }
    }
    EXPECT_THAT(LinesOf(Set("overlength", size)), ElementsAre(U"overlength"));
}

TEST(TextLayoutTest, AlignsWithinItsRectangle) {
    using enum TextDisplay::Alignment;
    // "ab" is 2 wide in a box from -5 to 5, so it starts at -1 when centred and at 5 - 2 = 3 on
    // the right.
    for (const auto& [alignment, left, baseline] :
         {std::tuple{Center, -1, -0.3f}, {Left, -5, -0.3f}, {Right, 3, -0.3f}, {Top, -1, 4.1f}, {TopLeft, -5, 4.1f}}) {
        const Vec2 pen = Set("ab", {10, 10}, {.em = 1, .alignment = alignment}).letters.front().pen;
        EXPECT_FLOAT_EQ(pen.x, left);
        EXPECT_NEAR(pen.y, baseline, 0.1f);
    }
}

TEST(TextLayoutTest, ColourTagsNestAndAnyOtherTagIsShown) {
    const TextLayout tinted = Set("<color=#FF0000>a<color=#0000FF00>b</color>c</color>d", {99, 9});
    std::vector<Color> colors;
    for (const TextLayout::Letter& letter : tinted.letters) colors.push_back(letter.color);
    EXPECT_THAT(colors, ElementsAre(Color{1, 0, 0}, Color{0, 0, 1, 0}, Color{1, 0, 0}, Color{}));

    // Unmatched, malformed and unfinished tags stay as text, and the lone byte FF, which is not
    // valid UTF-8, becomes U+FFFD.
    EXPECT_THAT(LinesOf(Set("<b></color><color=#12>\xFF<color=#123456", {99, 9})),
                ElementsAre(U"<b></color><color=#12>\uFFFD<color=#123456"));
}

} // namespace
} // namespace Tests
