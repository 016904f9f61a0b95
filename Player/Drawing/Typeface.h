#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Graphics/Texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Player {

/// A font's glyphs as distance fields, which stay sharp at any size. Each is made when first asked for.
class Typeface {
public:
    /// The distance from an outline, in texels, at which a field's alpha reaches 0 outside and 1 inside.
    static constexpr int kSpread = 8;

    /// Lengths are in ems, from the pen.
    struct Glyph {
        float advance = 0;
        Engine::Vec2 lowest, highest;
        Engine::Vec2 lowestUv, highestUv;
        std::shared_ptr<Engine::Texture> page; ///< Null for a blank.
    };

    /// Throws `FileError` if the file is not a scalable font.
    explicit Typeface(const std::string& file);

    const Glyph& GlyphOf(char32_t code);

private:
    Glyph Render(char32_t code);

    /// Finds room on `page`, starting a new one if need be, and gives its lowest corner.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<Engine::Texture> page;
    glm::ivec2 nextFree{};
    int shelfTop = 0;
};

} // namespace Player
