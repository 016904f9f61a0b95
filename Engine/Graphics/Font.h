#pragma once

#include <memory>
#include <string>

#include "Engine/Types/MediaFile.h"

namespace Engine {

/// A font file of the content folder, which only the player decodes.
class Font final : public Asset {
public:
    explicit Font(std::string file) : file(std::move(file)) {}

    static std::shared_ptr<Font> Open(const std::string& path, Reader& reader) {
        const std::optional<MediaFile> media = MediaFile::Open(path, reader);
        return media ? media->As<Font>() : nullptr;
    }

    const std::string& File() const { return file; }

private:
    std::string file;
};

} // namespace Engine
