/*
 * Gathers the colours and maps for drawing a renderer's first slot, by letting each source in turn
 * overwrite what came before.
 */
#include "Player/Drawing/Look.h"

namespace Player {

using namespace Engine;

Look Look::Of(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.GetMaterial();
    // Without a material nothing glows, even if the property block sets an emission colour.
    const bool glows = material && material->HasKeyword(Material::kEmissionKeyword);
    Look look{.lit = !material || material->shader != Material::kUnlit};

    const auto take = [](auto& value, const auto& values, std::string_view property) {
        // The present value is the fallback, so a property that a source lacks keeps what an
        // earlier one gave.
        value = values.Get(property, value);
    };
    // The order matters: the property block comes second and so wins over the material. Either may
    // be null.
    for (const PropertyBlock* block :
         {static_cast<const PropertyBlock*>(material.get()), renderer.FindPropertyBlock(0)}) {
        if (!block) continue;
        take(look.color, block->colors, Material::kColor);
        take(look.baseMap, block->textures, Material::kMainTexture);
        if (!glows) continue;
        take(look.emission, block->colors, Material::kEmissionColor);
        take(look.emissionMap, block->textures, Material::kEmissionMap);
    }
    return look;
}

} // namespace Player
