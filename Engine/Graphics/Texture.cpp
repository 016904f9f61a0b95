/*
 * Checks picture files before accepting them, and keeps the pixels of painted textures. Open tells
 * PNG from JPEG by the leading bytes, then walks the chunks or segments in search of a fault, and
 * makes a texture only if it finds none. Painting goes through Row or Fill and stays unannounced
 * until Upload, which merges the changed rectangles until TakeUploaded collects them.
 */
#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Format.h"
#include "Engine/Types/MediaFile.h"

namespace Engine {
namespace {

// A transfer that rewrites line ends spoils the later bytes. Open therefore knows a PNG by its
// first four bytes alone, and the full comparison in PngFault can report the damage.
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// Both formats store the most significant byte first; PNG lengths and check sums take four bytes,
// JPEG lengths two.
std::uint32_t BigAt(std::string_view bytes, std::size_t offset, std::size_t size = 4) {
    return NumberAt(bytes, offset, size, ByteOrder::MostFirst);
}

/// The check sum of a PNG chunk.
std::uint32_t Crc32(std::string_view bytes) {
    // Built on the first call, with one entry for each byte value. An entry holds the result of
    // eight single-bit steps, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

/// Why a PNG picture cannot be decoded, else nothing. The decoder skips a damaged chunk that the picture can do
/// without (one whose type begins in lower case), and the end of the file once the image data is whole.
std::optional<std::string> PngFault(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return "its PNG signature is damaged";
    bool hasData = false;
    for (std::size_t chunk = kPngSignature.size(); chunk < bytes.size();) {
        const std::uint32_t length = BigAt(bytes, chunk);
        const std::string_view type = bytes.substr(chunk + 4, 4);
        const bool isCritical = type.size() == 4 && type[0] >= 'A' && type[0] <= 'Z';
        // The first test keeps the subtraction in the second from wrapping round. Twelve bytes
        // surround the data: length, type and check sum, four each. A header with 13 bytes of data
        // at offset 8 thus puts the next chunk at 33.
        const bool isWhole = chunk + 12 <= bytes.size() && length <= bytes.size() - chunk - 12;
        if (chunk == kPngSignature.size() && type != "IHDR") return "its PNG header is missing";
        // Once there is image data, a cut-off chunk of another type ends the walk quietly, but a
        // cut-off IDAT is still a fault.
        if (type == "IEND" || (hasData && type != "IDAT" && !isWhole)) break;
        if (!isWhole) return "the PNG file ends early";
        // The sum covers type and data but not the length. For that header it runs over bytes 12
        // to 28 and is compared with the four bytes at 29.
        if (isCritical && Crc32(bytes.substr(chunk + 4, 4 + length)) != BigAt(bytes, chunk + 8 + length))
            return Format("its PNG chunk '{0}' is damaged", type);
        if (type == "IDAT") hasData = true;
        chunk += 12 + length;
    }
    if (!hasData) return "it holds no image data";
    return std::nullopt;
}

/// Why a JPEG picture cannot be decoded, else nothing. Its segments must follow one another up to its first scan;
/// the decoder shows a scan that is cut short as far as it goes.
std::optional<std::string> JpegFault(std::string_view bytes) {
    // Starts behind the two-byte marker that opens the file, which Open has already checked.
    for (std::size_t at = 2; at < bytes.size();) {
        // A marker may be padded with extra FF bytes; they are skipped so that the byte read next
        // is its code.
        if (bytes[at] != '\xFF') return "a JPEG segment is damaged";
        while (at < bytes.size() && bytes[at] == '\xFF') ++at;
        if (at == bytes.size()) break;
        const auto marker = static_cast<unsigned char>(bytes[at++]);
        if (marker == 0xD9) return "it holds no image data";
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        const std::uint32_t length = BigAt(bytes, at, 2);
        // The length counts its own two bytes but not the marker. A segment that starts at offset
        // 2 with length 16 has its length at 4, so the next one starts at 20.
        if (at + 2 > bytes.size() || length > bytes.size() - at) break;
        if (marker == 0xDA) return std::nullopt;
        at += length;
    }
    return "the JPEG file ends early";
}

} // namespace

// Clamping comes first because a value outside 0 to 1 would not fit in a byte. Rounding to the
// nearest step lets a pixel survive ToColor and back unchanged.
Pixel Pixel::From(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Pixel::ToColor() const {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    // An empty rectangle must add nothing: the default one would otherwise stretch the result to
    // the corner at (0, 0). The result is a bounding box, so joining two distant squares also
    // covers the gap between them.
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

// The pixel count uses the clamped members, not the wanted sizes. This relies on width and height
// being declared before pixels.
Texture::Texture(int wantedWidth, int wantedHeight, Color fill)
    : width(Clamp(wantedWidth, 1, kLargestSide)), height(Clamp(wantedHeight, 1, kLargestSide)),
      pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

std::shared_ptr<Texture> Texture::Open(const std::string& path, Reader& reader) {
    const std::optional<MediaFile> media = MediaFile::Open(path, reader);
    if (!media) return nullptr;
    const bool isPng = media->bytes.starts_with("\x89PNG");
    if (!isPng && !media->bytes.starts_with("\xFF\xD8\xFF")) {
        reader.Fail("'{0}' is not a PNG or JPEG picture", path);
        return nullptr;
    }
    const std::optional<std::string> fault = isPng ? PngFault(media->bytes) : JpegFault(media->bytes);
    if (!fault) return media->As<Texture>();
    reader.Fail("'{0}' cannot be shown: {1}", path, *fault);
    return nullptr;
}

Pixel Texture::GetPixel(int x, int y) const {
    // A picture file has no pixels here and reads as transparent black; its sides are 0, so there
    // would be nothing to clamp to.
    if (pixels.empty()) return {};
    return pixels[static_cast<std::size_t>(Clamp(y, 0, height - 1)) * width + Clamp(x, 0, width - 1)];
}

void Texture::Fill(Color color) { std::ranges::fill(pixels, Pixel::From(color)); }

void Texture::Upload(const PixelRect& changed) {
    // Clipping comes before joining. In a texture 64 wide, columns 60 to 80 become 60 to 64, and a
    // rectangle wholly outside turns empty and is ignored, though the count still rises.
    uploaded = uploaded.Joined({std::max(changed.left, 0), std::max(changed.bottom, 0), std::min(changed.right, width),
                                std::min(changed.top, height)});
    ++uploads;
}

} // namespace Engine
