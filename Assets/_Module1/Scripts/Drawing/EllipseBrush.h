#pragma once

#include <vector>

#include "Engine/Graphics/Texture.h"

namespace ORV::Module1::Drawing {

/// A filled ellipse of pixels. It keeps the width of each row, so a stamp tests no pixel.
class EllipseBrush {
public:
    /// After this, `SetRadii` allocates nothing up to that radius.
    void Reserve(int largestRadius) { halfWidths.reserve(largestRadius + 1); }

    /// In pixels, each from 1 to `Texture::kLargestSide`.
    void SetRadii(int radiusX, int radiusY);

    /// Moves the pixels around one of the texture's towards `color` by its alpha, and gives the block that holds them.
    Engine::PixelRect Stamp(Engine::Texture& texture, int centerX, int centerY, Engine::Color color) const;

private:
    std::vector<int> halfWidths{0}; ///< By a row's distance from the centre.
};

} // namespace ORV::Module1::Drawing
