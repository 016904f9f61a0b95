/*
 * Swaps materials on a whole hierarchy or on a single renderer, both by way of ReplaceSlots. The
 * earlier materials gather in `originalMaterials`, and `hasBackups` tells a restore whether there
 * is a change to undo. Changing a hierarchy starts that list afresh, changing one renderer adds to
 * it, and restoring uses it up. Events are raised last, when materials and backups are settled, so
 * listeners see the finished state.
 */
#include "Runtime/Interaction/Presentation/MaterialChanger.h"

#include <algorithm>

namespace ORV {

using namespace Engine;

bool MaterialChanger::ChangeMaterials(SceneObject* root, const std::shared_ptr<Material>& material) {
    // A refusal comes before the backups are touched, so a failed call leaves the last change
    // still restorable.
    if (!root || !material) {
        Log().Error(root ? "Target material is null!" : "Target object is missing!");
        return false;
    }
    // With backups turned off, an older list is left as it is, and a later restore goes back to
    // that one.
    if (backupOriginalMaterials) {
        originalMaterials.clear();
        hasBackups = true;
    }

    const std::vector<MeshRenderer*> renderers = RenderersOf(*root);
    for (MeshRenderer* renderer : renderers) {
        // Has to come before ReplaceSlots, which overwrites the very slots that are copied here.
        if (backupOriginalMaterials) originalMaterials.push_back({renderer, renderer->materials});
        ReplaceSlots(*renderer, material);
        Log().Info("Changed materials on {0} ({1})", renderer->Name(), renderer->GetType().name);
    }
    Log().Info("Processed {0} renderers on {1}", CountOf(renderers), root->name);
    onMaterialsChanged.Raise();
    onRenderersProcessed.Raise(CountOf(renderers));
    return true;
}

bool MaterialChanger::RestoreOriginalMaterials() {
    // Asks the flag and not the list: after a change that found no renderer, a restore still
    // succeeds, reports 0 and raises both events.
    if (!hasBackups) {
        Log().Warning("No backed up materials to restore!");
        return false;
    }

    int restored = 0;
    for (const auto& [renderer, materials] : originalMaterials) {
        // A renderer destroyed since the change is passed over and not counted: with three backups
        // and one renderer gone, listeners are told 2.
        if (!renderer) continue;
        renderer->materials = materials;
        ++restored;
        Log().Info("Restored materials on {0}", renderer->Name());
    }
    Log().Info("Restored materials on {0} renderers", restored);
    // Cleared before the events, so that a listener which changes materials again keeps the
    // backups it has just made. It also means that a second restore in a row is refused.
    ClearBackedUpMaterials();
    onMaterialsRestored.Raise();
    onRenderersProcessed.Raise(restored);
    return true;
}

bool MaterialChanger::ChangeMaterialsOnSelf(const std::shared_ptr<Material>& material) {
    return ChangeMaterials(&Object(), material);
}

void MaterialChanger::ChangeMaterialOnRenderer(Renderer* renderer, const std::shared_ptr<Material>& material) {
    if (!renderer || !material) return;
    if (!dynamic_cast<MeshRenderer*>(renderer))
        return Log().Warning("Renderer on {0} is neither a mesh nor a skinned mesh renderer, skipping",
                             renderer->Name());

    const auto isOfRenderer = [&](const Backup& backup) { return backup.renderer == renderer; };
    // Only the first backup of a renderer counts. If it goes from A to B and then to C by this
    // method, the list still holds A, and a restore brings back A rather than B.
    if (backupOriginalMaterials && std::ranges::none_of(originalMaterials, isOfRenderer)) {
        originalMaterials.push_back({renderer, renderer->materials});
        hasBackups = true;
    }
    ReplaceSlots(*renderer, material);
    Log().Info("Changed material on {0} ({1})", renderer->Name(), renderer->GetType().name);
}

void MaterialChanger::ClearBackedUpMaterials() {
    originalMaterials.clear();
    hasBackups = false;
}

void MaterialChanger::Describe(Type<MaterialChanger>& type) {
    type.Field("targetMaterial", &MaterialChanger::targetMaterial);
    type.Field("targetGameObject", &MaterialChanger::targetGameObject).Tooltip("Changed along with all below it");
    type.Field("backupOriginalMaterials", &MaterialChanger::backupOriginalMaterials);
    type.Field("includeInactiveObjects", &MaterialChanger::includeInactiveObjects);
    type.Field("replaceAllMaterialSlots", &MaterialChanger::replaceAllMaterialSlots).Tooltip("Or only the first");
    type.Field("logMaterialChanges", &MaterialChanger::logMaterialChanges);
    type.Field("onMaterialsChanged", &MaterialChanger::onMaterialsChanged);
    type.Field("onMaterialsRestored", &MaterialChanger::onMaterialsRestored);
    type.Field("onRenderersProcessed", &MaterialChanger::onRenderersProcessed);

    using Self = MaterialChanger;
    using Paint = const std::shared_ptr<Material>&;
    // Both names are overloaded, so a plain member pointer would be ambiguous. Each lambda settles
    // on one overload and drops its bool.
    type.Operation("ChangeMaterials", [](Self& self) { self.ChangeMaterials(); });
    type.Operation("ChangeMaterials", [](Self& self, SceneObject* root, Paint it) { self.ChangeMaterials(root, it); });
    type.Operation("ChangeMaterialsOnSelf", [](Self& self) { self.ChangeMaterialsOnSelf(); });
    type.Operation("ChangeMaterialsOnSelf", [](Self& self, Paint it) { self.ChangeMaterialsOnSelf(it); });
    type.Operation("RestoreOriginalMaterials", [](Self& self) { self.RestoreOriginalMaterials(); });
    type.Operation("ChangeMaterialOnRenderer", &MaterialChanger::ChangeMaterialOnRenderer);
    type.Operation("GetRendererCount", &MaterialChanger::GetRendererCount);
    type.Operation("HasBackedUpMaterials", &MaterialChanger::HasBackedUpMaterials);
    type.Operation("ClearBackedUpMaterials", &MaterialChanger::ClearBackedUpMaterials);
}

// Serves both the change and GetRendererCount, so the two follow the same rule on inactive
// objects.
std::vector<MeshRenderer*> MaterialChanger::RenderersOf(const SceneObject& root) const {
    return root.GetComponentsInChildren<MeshRenderer>(includeInactiveObjects ? Include::Inactive : Include::ActiveOnly);
}

// Keeps the number of slots. Given M, a renderer with A, B, C ends with M, M, M, or with M, B, C
// when only the first is replaced. One without slots stays without.
void MaterialChanger::ReplaceSlots(Renderer& renderer, const std::shared_ptr<Material>& material) const {
    if (replaceAllMaterialSlots) std::ranges::fill(renderer.materials, material);
    else if (!renderer.materials.empty()) renderer.SetMaterial(material);
}

} // namespace ORV
