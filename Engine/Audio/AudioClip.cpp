#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Types/MediaFile.h"

namespace Engine {
namespace {

/// A little-endian number of four bytes; 0 where the file ends first.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

std::optional<float> Ratio(std::size_t amount, std::uint32_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

std::optional<float> WavLength(std::string_view bytes) {
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string_view name = bytes.substr(chunk, 4);
        const std::size_t size = NumberAt(bytes, chunk + 4);
        if (name == "fmt ") bytesPerSecond = NumberAt(bytes, chunk + 16);
        if (name == "data") return Ratio(std::min(size, bytes.size() - chunk - 8), bytesPerSecond);
        chunk += 8 + size + size % 2;
    }
    return std::nullopt;
}

/// The first packet gives the sample rate, and the last page how many samples have gone by.
std::optional<float> VorbisLength(std::string_view bytes) {
    const std::size_t header = bytes.find("\x01vorbis");
    if (header == std::string_view::npos) return std::nullopt;
    return Ratio(NumberAt(bytes, bytes.rfind("OggS") + 6), NumberAt(bytes, header + 12));
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path, Reader& reader) {
    const std::optional<MediaFile> media = MediaFile::Open(path, reader);
    if (!media) return nullptr;
    std::optional<float> length;
    if (media->bytes.starts_with("RIFF")) length = WavLength(media->bytes);
    if (media->bytes.starts_with("OggS")) length = VorbisLength(media->bytes);
    if (length) return media->As<AudioClip>(*length);
    reader.Fail("'{0}' is not a WAV or Ogg Vorbis clip", path);
    return nullptr;
}

} // namespace Engine
