#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Graphics/Texture.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Named values for a shader. On a renderer's slot they take the place of the material's own.
struct PropertyBlock {
    OrderedMap<Color> colors;
    OrderedMap<float> floats;
    OrderedMap<std::shared_ptr<Texture>> textures;
};

/// How a surface looks. A colour whose alpha is below 1 makes it translucent.
class Material final : public Asset, public PropertyBlock {
public:
    // Shaders. Any name that the player does not know is drawn lit.
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kUnlit = "Unlit";

    // What the shaders read.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_BaseMap";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kEmissionMap = "_EmissionMap";
    static constexpr std::string_view kEmissionKeyword = "_EMISSION";
    static constexpr std::string_view kExposure = "_Exposure";

    std::string shader{kLit};
    std::vector<std::string> keywords;

    Color GetColor(std::string_view property, Color fallback = {}) const;
    float GetFloat(std::string_view property, float fallback = 0) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    bool HasKeyword(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);

    static void Describe(Type<Material>& type);
};

} // namespace Engine
