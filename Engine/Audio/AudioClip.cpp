#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Engine/Core/Format.h"
#include "Engine/Types/MediaFile.h"

namespace Engine {
namespace {

/// A little-endian number of four bytes, or of `size`; 0 where the file ends first.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size = 4) {
    return Engine::NumberAt(bytes, offset, size, ByteOrder::LeastFirst);
}

std::optional<float> Ratio(std::size_t amount, std::uint32_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

/// Where the data of the first RIFF chunk of that name begins, and its size as the file gives it.
std::optional<std::pair<std::size_t, std::size_t>> WavChunk(std::string_view bytes, std::string_view name) {
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::size_t size = NumberAt(bytes, chunk + 4);
        if (bytes.substr(chunk, 4) == name) return std::pair{chunk + 8, size};
        chunk += 8 + size + size % 2;
    }
    return std::nullopt;
}

/// Data cut short is played as far as it goes.
std::optional<float> WavLength(std::string_view bytes) {
    const auto format = WavChunk(bytes, "fmt ");
    const auto data = WavChunk(bytes, "data");
    if (!format || !data) return std::nullopt;
    return Ratio(std::min(data->second, bytes.size() - data->first), NumberAt(bytes, format->first + 8));
}

/// Why a WAV clip cannot be decoded, else nothing: the encodings that the player decodes are PCM, floats, A-law,
/// mu-law and the two ADPCMs, and a format names one of them or is extensible.
std::optional<std::string> WavFault(std::string_view bytes) {
    const auto format = WavChunk(bytes, "fmt ");
    if (!format) return std::nullopt;
    constexpr std::uint32_t kEncodings[] = {1, 2, 3, 6, 7, 0x11, 0xFFFE};
    const std::uint32_t encoding = NumberAt(bytes, format->first, 2);
    if (format->second < 16 || format->first + 16 > bytes.size() || NumberAt(bytes, format->first + 2, 2) == 0 ||
        NumberAt(bytes, format->first + 4) == 0)
        return "its WAV format is damaged";
    if (!std::ranges::count(kEncodings, encoding))
        return Format("its WAV encoding {0} is not one that plays", encoding);
    return std::nullopt;
}

/// The check sum of an Ogg page, whose own sum counts as zero.
std::uint32_t OggCrc(std::string_view page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n << 24;
            for (int bit = 0; bit < 8; ++bit) c = c & 0x80000000 ? (c << 1) ^ 0x04C11DB7 : c << 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto byte = i >= 22 && i < 26 ? 0 : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

/// Why an Ogg Vorbis clip cannot be decoded, else nothing: the pages that hold its three header packets must be
/// whole and undamaged, as their check sums show. The decoder skips a damaged page of sound, and plays a clip that
/// is cut short as far as it goes.
std::optional<std::string> OggFault(std::string_view bytes) {
    constexpr int kHeaders = 3;
    int packets = 0;
    for (std::size_t page = 0, number = 1; packets < kHeaders; ++number) {
        const std::size_t segments = page + 27 <= bytes.size() ? static_cast<unsigned char>(bytes[page + 26]) : 0;
        if (page + 27 + segments > bytes.size()) return "the Ogg file ends early";
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto lacing = static_cast<unsigned char>(bytes[page + 27 + i]);
            size += lacing;
            if (lacing < 255) ++packets; // A packet ends with a lacing value below 255.
        }
        if (size > bytes.size() - page) return "the Ogg file ends early";
        if (OggCrc(bytes.substr(page, size)) != NumberAt(bytes, page + 22))
            return Format("its Ogg page {0} is damaged", number);
        page += size;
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
    std::optional<std::string> fault;
    if (media->bytes.starts_with("RIFF")) {
        length = WavLength(media->bytes);
        fault = WavFault(media->bytes);
    }
    if (media->bytes.starts_with("OggS")) {
        length = VorbisLength(media->bytes);
        fault = OggFault(media->bytes);
    }
    if (!length) reader.Fail("'{0}' is not a WAV or Ogg Vorbis clip", path);
    else if (fault) reader.Fail("'{0}' cannot be played: {1}", path, *fault);
    else return media->As<AudioClip>(*length);
    return nullptr;
}

} // namespace Engine
