/*
 * Keeps a copy of a `Texture` on the graphics card. The constructor uploads the whole picture,
 * from its file or from its pixels, and each `Bind` then sends the rectangle that has changed
 * since. All pixels pass through `Premultiply`, which also notes whether any is translucent.
 */
#include "Player/Drawing/GpuTexture.h"

#include <SDL_image.h>

#include "Engine/Core/Log.h"

namespace Player {
namespace {

using namespace Engine;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Shown for a picture that cannot be decoded.
constexpr Pixel kWhite{255, 255, 255, 255};

} // namespace

GpuTexture::GpuTexture(Texture& source) : source(source) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter needs mipmaps, without which the texture would count as incomplete.
    // `Load` changes it once it has made them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Takes the changes noted so far, since the whole picture is uploaded below.
    source.TakeUploaded();
    if (!source.File().empty()) Load(source.File());
    else Allocate(source.Width(), source.Height(), {source.Pixels().begin(), source.Pixels().end()});
}

void GpuTexture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // Comes after the binding, because `glTexSubImage2D` writes to the bound texture.
    CatchUp();
}

bool GpuTexture::IsTranslucent() {
    // Brings in waiting pixels first, as they may be the first translucent ones. Once set,
    // `translucent` stays set, even if those pixels are later painted over.
    Bind();
    return translucent;
}

void GpuTexture::Load(const std::string& file) {
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface image(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!image) {
        LogWarning("The picture '{0}' cannot be shown: {1}", source.assetPath, std::string(SDL_GetError()));
        return Allocate(1, 1, {kWhite});
    }

    // A file begins with its top row, and a texture with its bottom one.
    std::vector<Pixel> pixels;
    // Counts down from the last row: a height of 3 gives 2, 1, 0. The pitch is in bytes, four to a
    // pixel, and may be wider than the image.
    for (std::ptrdiff_t y = image->h; y-- > 0;) {
        const Pixel* row = static_cast<const Pixel*>(image->pixels) + y * (image->pitch / 4);
        pixels.insert(pixels.end(), row, row + image->w);
    }
    Allocate(image->w, image->h, std::move(pixels));
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void GpuTexture::CatchUp() {
    const PixelRect changed = source.TakeUploaded();
    if (changed.IsEmpty()) return;
    std::vector<Pixel> pixels;
    // `top` and `right` lie just outside the rectangle. Its rows are packed without gaps, as the
    // upload expects.
    for (int y = changed.bottom; y < changed.top; ++y)
        pixels.insert(pixels.end(), source.Row(y).begin() + changed.left, source.Row(y).begin() + changed.right);
    Premultiply(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.left, changed.bottom, changed.right - changed.left,
                    changed.top - changed.bottom, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GpuTexture::Allocate(int width, int height, std::vector<Pixel> pixels) {
    Premultiply(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GpuTexture::Premultiply(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        translucent = true;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101, where
        // plain division would give 100.
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

} // namespace Player
