#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Types/Reader.h"

namespace Engine {

/// An sRGB colour, 8 bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// Columns `left` up to but not including `right`, and likewise rows `bottom` to `top`.
struct PixelRect {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    PixelRect Joined(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A picture: either a file, which only the player decodes, or pixels that code paints. Column 0 lies
/// at u = 0 and row 0 at v = 0. It is clamped at its edges and filtered bilinearly.
class Texture final : public Asset {
public:
    static constexpr int kLargestSide = 8192;

    /// Each side is clamped to 1..`kLargestSide`.
    Texture(int width, int height, Color fill);
    explicit Texture(std::string file) : file(std::move(file)) {}

    /// A PNG or JPEG file of the content folder.
    static std::shared_ptr<Texture> Open(const std::string& path, Reader& reader);

    /// The full path of a picture file, which has no pixels here; empty for a painted texture.
    const std::string& File() const { return file; }

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Whole() const { return {0, 0, width, height}; }

    /// `y` must be a row of the texture.
    std::span<Pixel> Row(int y) { return std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width); }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Coordinates outside the texture are clamped.
    Pixel GetPixel(int x, int y) const;
    void Fill(Color color);

    /// Writes become visible only when the rectangle that holds them is uploaded.
    void Upload(const PixelRect& changed);
    int UploadCount() const { return uploads; }

    /// For the player: all that was uploaded since it last asked.
    PixelRect TakeUploaded() { return std::exchange(uploaded, {}); }

private:
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    PixelRect uploaded;
    int uploads = 0;
};

} // namespace Engine
