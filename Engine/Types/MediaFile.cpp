#include "Engine/Types/MediaFile.h"

#include "Engine/Core/Disk.h"

namespace Engine {

std::optional<MediaFile> MediaFile::Open(const std::string& path, Reader& reader) {
    try {
        if (const auto fullPath = reader.FindFile(path)) return MediaFile{path, *fullPath, Disk::Read(*fullPath)};
    } catch (const FileError& error) {
        reader.Fail("{0}", error.what());
    }
    return std::nullopt;
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size, ByteOrder order) {
    if (offset > bytes.size() || size > bytes.size() - offset) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t next = order == ByteOrder::MostFirst ? offset + i : offset + size - 1 - i;
        number = number << 8 | static_cast<unsigned char>(bytes[next]);
    }
    return number;
}

} // namespace Engine
