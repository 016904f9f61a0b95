#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"

namespace Engine {

class TypeInfo;

/// Something in a scene that files and scripts can name and call: an object or a component.
class Described : public Referable {
public:
    virtual const TypeInfo& GetType() const = 0;

    /// The names that lead to its object from the scene's root: "Bench/Film".
    virtual std::string Path() const = 0;
};

/// The name that a path gives a scene, template or asset: the file name up to its first dot.
inline std::string NameFromPath(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

/// Authored data with a file of its own, shared by everything that names that file.
class Asset {
public:
    virtual ~Asset() = default;

    void SetPath(const std::string& path) {
        assetPath = path;
        assetName = NameFromPath(path);
    }

    std::string assetName;
    std::string assetPath; ///< Below the content folder; empty when made in code or written in place.
};

} // namespace Engine
