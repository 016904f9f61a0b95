/*
 * Renders a font's characters on first use as distance fields and packs them into texture pages.
 * GlyphOf answers from its store or calls Render, which asks Reserve for room on the current page,
 * copies the distances in and records the glyph's place, measured in ems from the pen.
 */
#include "Player/Drawing/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "Engine/Core/Disk.h"

namespace Player {
namespace {

using namespace Engine;

constexpr int kTexelsPerEm = 56;
// Both sides of a page, in texels.
constexpr int kPageSide = 1024;

} // namespace

Typeface::Typeface(const std::string& file) {
    FT_Library newLibrary = nullptr;
    FT_Face newFace = nullptr;
    if (FT_Init_FreeType(&newLibrary) == 0) library.reset(newLibrary, FT_Done_FreeType);
    // Each handle gets its owner only once FreeType has made it, so a failure at any step still
    // releases the earlier ones when the exception leaves.
    if (library && FT_New_Face(newLibrary, file.c_str(), 0, &newFace) == 0) face.reset(newFace, FT_Done_Face);
    if (!face || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(newFace, 0, kTexelsPerEm) != 0)
        throw FileError("The font '" + file + "' cannot be read.");
    FT_Property_Set(newLibrary, "sdf", "spread", &kSpread);
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t code) {
    const auto known = glyphs.find(code);
    // Failures are stored too, as empty glyphs, so they are not tried again.
    return known != glyphs.end() ? known->second : glyphs[code] = Render(code);
}

Typeface::Glyph Typeface::Render(char32_t code) {
    if (FT_Load_Char(face.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlotRec& slot = *face->glyph;
    // FreeType gives the advance in 64ths of a pixel: 1792 is 28 pixels, or 0.5 em.
    Glyph glyph{.advance = static_cast<float>(slot.advance.x) / 64 / kTexelsPerEm};
    // A space has no outline, so it keeps its advance but gets no page.
    if (slot.outline.n_points == 0 || FT_Render_Glyph(&slot, FT_RENDER_MODE_SDF) != 0) return glyph;
    const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
    if (size.x > kPageSide || size.y > kPageSide) return glyph;

    const glm::ivec2 corner = Reserve(size);
    for (int y = 0; y < size.y; ++y) {
        // FreeType's first row is the top one, while rows on the page run upwards, so they are
        // copied in reverse.
        const unsigned char* distances = slot.bitmap.buffer + std::ptrdiff_t{size.y - 1 - y} * slot.bitmap.pitch;
        const std::span<Pixel> row = page->Row(corner.y + y).subspan(corner.x);
        for (int x = 0; x < size.x; ++x) row[x].a = distances[x];
    }
    page->Upload({corner.x, corner.y, corner.x + size.x, corner.y + size.y});

    // The bitmap's top is measured from the baseline, so a top of 40 with 50 rows reaches 10
    // texels below it.
    glyph.lowest = Vec2(slot.bitmap_left, slot.bitmap_top - size.y) / Vec2(kTexelsPerEm);
    glyph.highest = glyph.lowest + Vec2(size) / Vec2(kTexelsPerEm);
    glyph.lowestUv = Vec2(corner) / Vec2(kPageSide);
    glyph.highestUv = Vec2(corner + size) / Vec2(kPageSide);
    // Kept with each glyph, because Reserve moves on to a new page once this one is full.
    glyph.page = page;
    return glyph;
}

// Fills a page in shelves, left to right. A glyph 40 wide at x 1000 would pass 1024, so it starts
// a new shelf above the tallest glyph so far. The size must not exceed a page, which Render checks
// beforehand.
glm::ivec2 Typeface::Reserve(glm::ivec2 size) {
    if (nextFree.x + size.x > kPageSide) nextFree = {0, shelfTop};
    if (!page || nextFree.y + size.y > kPageSide) {
        page = std::make_shared<Texture>(kPageSide, kPageSide, Color{0, 0, 0, 0});
        nextFree = {};
        shelfTop = 0;
    }
    shelfTop = std::max(shelfTop, nextFree.y + size.y);
    // Returns the free corner and moves it right by the glyph's width.
    return std::exchange(nextFree, nextFree + glm::ivec2(size.x, 0));
}

} // namespace Player
