/*
 * Two flags carry the swap: one says that the cloth is in the zone, the other that it has been
 * laid. The zone's events set and clear the first. A placement is tried on entry and again on each
 * update, because the student may let go long after the cloth came in. Resetting clears both
 * flags, and SetPlaced keeps the two objects opposite to each other.
 */
#include "Assets/_Module1/Scripts/Layup/FabricPlacementController.h"

namespace ORV::Module1::Layup {

using namespace Engine;

void FabricPlacementController::OnFabricEntered(const SceneObject* enteringObject) {
    if (placed || !IsCloth(enteringObject)) return;
    fabricInZone = true;
    TryPlace();
}

void FabricPlacementController::OnFabricExited(const SceneObject* exitingObject) {
    if (IsCloth(exitingObject)) fabricInZone = false;
}

void FabricPlacementController::ResetPlacement() {
    // Cleared along with the placement, or the next update could lay the cloth again at once; now
    // it has to enter anew.
    fabricInZone = false;
    SetPlaced(false);
}

void FabricPlacementController::Describe(Type<FabricPlacementController>& type) {
    using Self = FabricPlacementController;
    type.Group("Swap targets");
    type.Field("clothPiece", &Self::clothPiece).Tooltip("What the student carries; else anything tagged Fabric");
    type.Field("staticFabric", &Self::staticFabric).Tooltip("The laid fabric, switched off until then");
    type.Group("Validation");
    type.Field("requireReleased", &Self::requireReleased).Tooltip("Place only once the student has let go");
    type.Field("clothGrab", &Self::clothGrab).Tooltip("Tells whether the cloth is still held");
    type.Group("Completion");
    type.Field("task", &Self::task).Tooltip("Passed on placement");
    type.Field("snapAudio", &Self::snapAudio);
    type.Field("onFabricPlaced", &Self::onFabricPlaced);

    type.Operation("OnFabricEntered", &Self::OnFabricEntered);
    type.Operation("OnFabricExited", &Self::OnFabricExited);
    type.Operation("ResetPlacement", &Self::ResetPlacement);
}

bool FabricPlacementController::IsCloth(const SceneObject* candidate) const {
    if (!candidate) return false;
    if (!clothPiece) return candidate->tag == "Fabric";
    // Either may contain the other: a part of the cloth can enter, or an object that carries the
    // cloth beneath it.
    return candidate->IsWithin(*clothPiece) || clothPiece->IsWithin(*candidate);
}

void FabricPlacementController::TryPlace() {
    if (placed || !fabricInZone) return;
    // With no clothGrab assigned the cloth counts as released, so it is laid as soon as it enters.
    if (requireReleased && clothGrab && clothGrab->IsSelected()) return;
    // Set before the sound, the task and the event, so that a listener that leads back here finds
    // the work done and nothing is signalled twice.
    SetPlaced(true);
    if (snapAudio) snapAudio->Play();
    if (task) task->SignalPass();
    onFabricPlaced.Raise();
}

void FabricPlacementController::SetPlaced(bool nowPlaced) {
    placed = nowPlaced;
    if (clothPiece) clothPiece->SetActive(!nowPlaced);
    if (staticFabric) staticFabric->SetActive(nowPlaced);
}

} // namespace ORV::Module1::Layup
