#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Types/Reader.h"

namespace Engine {

/// A picture, clip or font of the content folder, read so that its asset can check it.
struct MediaFile {
    /// Reports why it cannot be read, and then gives nothing.
    static std::optional<MediaFile> Open(const std::string& path, Reader& reader);

    /// The asset that stands for this file, made from the full path and `extra`.
    template <class T, class... Extra>
    std::shared_ptr<T> As(const Extra&... extra) const {
        auto asset = std::make_shared<T>(fullPath, extra...);
        asset->SetPath(path);
        return asset;
    }

    std::string path;
    std::string fullPath;
    std::string bytes;
};

} // namespace Engine
