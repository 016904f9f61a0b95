/*
 * Hands `Material1` to the renderer of each object in `Corners` when ChangeMaterial is called, and
 * keeps no record of the earlier materials.
 */
#include "Runtime/Interaction/Presentation/PlayerMaterialSwaper.h"

using namespace Engine;

void PlayerMaterialSwaper::ChangeMaterial() {
    LogInfo("ChangeMaterial called");
    for (SceneObject* corner : Corners) {
        // Skips empty entries, so one missing object does not keep the rest from changing.
        if (corner) ShowMaterial(corner->GetComponent<Renderer>(), Material1);
    }
}

void PlayerMaterialSwaper::Describe(Type<PlayerMaterialSwaper>& type) {
    type.Field("Material1", &PlayerMaterialSwaper::Material1);
    type.Field("Corners", &PlayerMaterialSwaper::Corners).Tooltip("The objects whose renderers get the material");
    type.Operation("ChangeMaterial", &PlayerMaterialSwaper::ChangeMaterial);
}
