/*
 * Looks up a material's named values in the maps inherited from PropertyBlock, passing on the
 * caller's fallback for colours and numbers. Keywords are a plain list, and EnableKeyword asks
 * HasKeyword before it appends, so enabling one twice leaves a single entry.
 */
#include "Engine/Graphics/Material.h"

#include "Engine/Core/Lists.h"

namespace Engine {

Color Material::GetColor(std::string_view property, Color fallback) const { return colors.Get(property, fallback); }

float Material::GetFloat(std::string_view property, float fallback) const { return floats.Get(property, fallback); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const { return textures.Get(property); }

bool Material::HasKeyword(std::string_view keyword) const { return Contains(keywords, keyword); }

void Material::EnableKeyword(std::string_view keyword) {
    if (!HasKeyword(keyword)) keywords.emplace_back(keyword);
}

// The three maps are members of PropertyBlock, which has no description of its own, so they are
// registered here as if they were the material's.
void Material::Describe(Type<Material>& type) {
    type.Menu("Material", "NewMaterial");
    type.Field("shader", &Material::shader).Tooltip("Lit or Unlit");
    type.Field("colors", &Material::colors).Tooltip("_Color; _EmissionColor, with the keyword _EMISSION");
    type.Field("floats", &Material::floats).Tooltip("_Exposure, for a sky");
    type.Field("textures", &Material::textures).Tooltip("_BaseMap, _EmissionMap");
    type.Field("keywords", &Material::keywords);
}

} // namespace Engine
