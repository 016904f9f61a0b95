#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace ORV {

/// Gives every mesh renderer of a hierarchy, skinned ones included, one material, and can put the earlier ones back.
class MaterialChanger final : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> targetMaterial;
    Engine::Ref<Engine::SceneObject> targetGameObject;
    bool backupOriginalMaterials = true;
    bool includeInactiveObjects = false;
    bool replaceAllMaterialSlots = true;
    bool logMaterialChanges = false;
    Engine::Event<> onMaterialsChanged;
    Engine::Event<> onMaterialsRestored;
    Engine::Event<int> onRenderersProcessed;

    // Each gives false, having logged why, when it refuses. A change replaces the backups, so restoring
    // undoes the last one only.
    bool ChangeMaterials() { return ChangeMaterials(targetGameObject, targetMaterial); }
    bool ChangeMaterials(Engine::SceneObject* root, const std::shared_ptr<Engine::Material>& material);
    bool RestoreOriginalMaterials();

    /// Changes `targetGameObject` if there is one, and otherwise its own object.
    bool ChangeMaterialsOnSelf() { return ChangeMaterials(&TargetOrSelf(), targetMaterial); }

    /// Always changes its own object.
    bool ChangeMaterialsOnSelf(const std::shared_ptr<Engine::Material>& material);

    /// Keeps a backup that the renderer already has, and raises nothing.
    void ChangeMaterialOnRenderer(Engine::Renderer* renderer, const std::shared_ptr<Engine::Material>& material);

    int GetRendererCount() const { return Engine::CountOf(RenderersOf(TargetOrSelf())); }
    bool HasBackedUpMaterials() const { return !originalMaterials.empty(); }
    void ClearBackedUpMaterials();

    static void Describe(Engine::Type<MaterialChanger>& type);

private:
    struct Backup {
        Engine::Ref<Engine::Renderer> renderer;
        std::vector<std::shared_ptr<Engine::Material>> materials;
    };

    Engine::SceneObject& TargetOrSelf() const { return targetGameObject ? *targetGameObject : Object(); }
    std::vector<Engine::MeshRenderer*> RenderersOf(const Engine::SceneObject& root) const;
    void ReplaceSlots(Engine::Renderer& renderer, const std::shared_ptr<Engine::Material>& material) const;
    Engine::Logger Log() const { return {logMaterialChanges, "MaterialChanger: "}; }

    std::vector<Backup> originalMaterials;
    bool hasBackups = false; ///< Also after a change that found no renderer.
};

} // namespace ORV
