/*
 * Switches a renderer between two materials: the off one at start and when the player leaves, the
 * on one when the player enters or TriggerMaterial is called.
 */
#include "Runtime/Interaction/Presentation/MaterialTrigger.h"

#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace {

// Looks at the tag of the collider's own object, which must match exactly, case included.
bool IsPlayer(const Collider& collider) { return collider.Object().tag == "Player"; }

} // namespace

void MaterialTrigger::Describe(Type<MaterialTrigger>& type) {
    type.Field("meshRenderer", &MaterialTrigger::meshRenderer);
    type.Field("offMaterial", &MaterialTrigger::offMaterial);
    type.Field("onMaterial", &MaterialTrigger::onMaterial).Tooltip("Shown while a collider tagged Player is inside");
    type.Operation("TriggerMaterial", &MaterialTrigger::TriggerMaterial);
}

void MaterialTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) TriggerMaterial();
}

// Leaving shows the off material even if TriggerMaterial, and not an entry, had lit the renderer.
void MaterialTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) ShowMaterial(meshRenderer, offMaterial);
}
