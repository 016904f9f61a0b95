/*
 * Manages material slots and the property blocks that go with them. A material stays shared until
 * OwnMaterial is asked for it, which then puts a private copy in the slot. Blocks are kept by slot
 * number apart from the materials, so one can exist for a slot that does not.
 */
#include "Engine/Graphics/Renderer.h"

namespace Engine {

void Renderer::SetMaterial(const std::shared_ptr<Material>& material) {
    if (materials.empty()) materials.push_back(material);
    else materials[0] = material;
}

Material* Renderer::OwnMaterial(int slot) {
    if (slot == 0 && materials.empty()) materials.emplace_back();
    if (!IsIndexOf(materials, slot)) return nullptr;
    std::shared_ptr<Material>& material = materials[slot];
    // An empty slot counts 0 and gets a new material. A count above 1 means someone else holds it
    // too, even another slot of this renderer, so it is copied.
    if (material.use_count() != 1) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        material->assetPath.clear();
    }
    return material.get();
}

// Looking up adds nothing, unlike PropertyBlockFor, which creates an empty block for an unknown
// slot.
const PropertyBlock* Renderer::FindPropertyBlock(int slot) const {
    const auto found = blocks.find(slot);
    return found == blocks.end() ? nullptr : &found->second;
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::materials).Tooltip("Paths of material assets, or materials written in place");
    type.Operation("SetMaterial", &Renderer::SetMaterial);
}

} // namespace Engine
