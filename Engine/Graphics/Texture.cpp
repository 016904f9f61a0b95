#include "Engine/Graphics/Texture.h"

#include <algorithm>

#include "Engine/Types/MediaFile.h"

namespace Engine {

Pixel Pixel::From(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Pixel::ToColor() const {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

Texture::Texture(int wantedWidth, int wantedHeight, Color fill)
    : width(Clamp(wantedWidth, 1, kLargestSide)), height(Clamp(wantedHeight, 1, kLargestSide)),
      pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

std::shared_ptr<Texture> Texture::Open(const std::string& path, Reader& reader) {
    const std::optional<MediaFile> media = MediaFile::Open(path, reader);
    if (!media) return nullptr;
    if (media->bytes.starts_with("\x89PNG") || media->bytes.starts_with("\xFF\xD8\xFF")) return media->As<Texture>();
    reader.Fail("'{0}' is not a PNG or JPEG picture", path);
    return nullptr;
}

Pixel Texture::GetPixel(int x, int y) const {
    if (pixels.empty()) return {};
    return pixels[static_cast<std::size_t>(Clamp(y, 0, height - 1)) * width + Clamp(x, 0, width - 1)];
}

void Texture::Fill(Color color) { std::ranges::fill(pixels, Pixel::From(color)); }

void Texture::Upload(const PixelRect& changed) {
    uploaded = uploaded.Joined({std::max(changed.left, 0), std::max(changed.bottom, 0), std::min(changed.right, width),
                                std::min(changed.top, height)});
    ++uploads;
}

} // namespace Engine
