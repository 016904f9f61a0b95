#include "Assets/_Module1/Scripts/Drawing/EllipseBrush.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "Engine/Core/Lists.h"

namespace ORV::Module1::Drawing {
namespace {

using namespace Engine;

float SquaredRatio(int offset, int radius) {
    return static_cast<float>(offset * offset) / static_cast<float>(radius * radius);
}

/// Four pixels to a store: a row of a stamp is short, and a pixel at a time spends more on the loop than on the
/// pixels. The stores are aligned: one that straddles two pages costs many times as much as one that does not.
void Fill(std::span<Pixel> span, Pixel ink) {
    constexpr std::size_t kAlignment = 4 * sizeof(Pixel);
    const std::array<Pixel, 4> four{ink, ink, ink, ink};
    std::size_t x = 0;
    for (; x < span.size() && reinterpret_cast<std::uintptr_t>(&span[x]) % kAlignment != 0; ++x) span[x] = ink;
    for (; x + four.size() <= span.size(); x += four.size()) std::memcpy(&span[x], four.data(), sizeof four);
    for (; x < span.size(); ++x) span[x] = ink;
}

} // namespace

void EllipseBrush::SetRadii(int radiusX, int radiusY) {
    if (halfWidths.front() == radiusX && CountOf(halfWidths) == radiusY + 1) return;
    halfWidths.clear();
    for (int dy = 0, dx = radiusX; dy <= radiusY; ++dy) {
        while (SquaredRatio(dy, radiusY) + SquaredRatio(dx, radiusX) > 1) --dx;
        halfWidths.push_back(dx);
    }
}

PixelRect EllipseBrush::Stamp(Texture& texture, int centerX, int centerY, Color color) const {
    const int radiusX = halfWidths.front();
    const int radiusY = CountOf(halfWidths) - 1;
    const PixelRect block{std::max(centerX - radiusX, 0), std::max(centerY - radiusY, 0),
                          std::min(centerX + radiusX + 1, texture.Width()),
                          std::min(centerY + radiusY + 1, texture.Height())};

    const auto forEachSpan = [&](auto paint) {
        for (int y = block.bottom; y < block.top; ++y) {
            const int half = halfWidths[std::abs(y - centerY)];
            const int left = std::max(centerX - half, block.left);
            paint(texture.Row(y).subspan(left, std::min(centerX + half + 1, block.right) - left));
        }
    };
    if (color.a >= 1) {
        forEachSpan([ink = Pixel::From(color)](std::span<Pixel> span) { Fill(span, ink); });
    } else if (color.a > 0) {
        forEachSpan([&](std::span<Pixel> span) {
            for (Pixel& pixel : span) pixel = Pixel::From(Lerp(pixel.ToColor(), color, color.a));
        });
    }
    return block;
}

} // namespace ORV::Module1::Drawing
