#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

enum class ByteOrder { LeastFirst, MostFirst };

/// The number that `size` bytes (at most 4) at `offset` hold; 0 where the bytes end first.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size, ByteOrder order);

} // namespace Engine
