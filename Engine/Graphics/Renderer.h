#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Something that the player draws while it is switched on.
class Renderer : public Component {
public:
    /// The slots. A material in one may be shared with other renderers: change it through `OwnMaterial`.
    std::vector<std::shared_ptr<Material>> materials;

    /// The first slot, which is added when there is none.
    std::shared_ptr<Material> GetMaterial() const { return EntryAt(materials, 0); }
    void SetMaterial(const std::shared_ptr<Material>& material);

    /// The slot's material, first replaced by a copy unless it is this renderer's alone. Slot 0 always
    /// gives one; another that does not exist gives null.
    Material* OwnMaterial(int slot = 0);

    PropertyBlock& PropertyBlockFor(int slot) { return blocks[slot]; }
    const PropertyBlock* FindPropertyBlock(int slot) const;

    virtual Bounds WorldBounds() const { return {Object().Position(), {}}; }

    static void Describe(Type<Renderer>& type);

private:
    std::map<int, PropertyBlock> blocks;
};

/// Sets the first slot of a renderer that is there.
inline void ShowMaterial(Renderer* renderer, const std::shared_ptr<Material>& material) {
    if (renderer) renderer->SetMaterial(material);
}

} // namespace Engine
