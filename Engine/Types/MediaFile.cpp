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

} // namespace Engine
