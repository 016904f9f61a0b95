/*
 * Keeps one remembered pose and uses it, together with the object's Rigidbody, to reset, right or
 * halt that object. Enabling the component runs InitializeStabilizer, which finds the body and
 * records the pose that the later operations rely on. Operations that touch the body go through
 * ValidateComponents first, while UpdateOriginalTransform needs only the object.
 */
#include "Runtime/UtilScripts/GrabbableStabilizer.h"

namespace ORV {

using namespace Engine;

void GrabbableStabilizer::ResetToOriginalPosition() {
    if (!ValidateComponents()) return;
    grabbableObject->SetPose(original);
    grabbableRigidbody->Stop();
    Log().Info("Reset {0} to original position: {1}", grabbableObject->name, original.position);
}

void GrabbableStabilizer::StabilizeUpright() {
    if (!ValidateComponents()) return;
    // The correction stands on the left, so it acts along world axes after the present rotation:
    // an object tipped by 30 degrees is turned back by 30, not reset to a fixed heading.
    grabbableObject->SetRotation(FromToRotation(grabbableObject->Up(), kUp) * grabbableObject->Rotation());
    grabbableRigidbody->Stop();
    Log().Info("Stabilized {0} upright", grabbableObject->name);
}

void GrabbableStabilizer::StopAllMotion() {
    if (!ValidateComponents()) return;
    grabbableRigidbody->Stop();
    Log().Info("Stopped all motion for {0}", grabbableObject->name);
}

void GrabbableStabilizer::UpdateOriginalTransform() {
    if (!grabbableObject) return;
    original = grabbableObject->GetPose();
    Log().Info("Updated original transform for {0} to position: {1}", grabbableObject->name, original.position);
}

void GrabbableStabilizer::Describe(Type<GrabbableStabilizer>& type) {
    using Self = GrabbableStabilizer;
    type.Field("grabbableObject", &Self::grabbableObject).Tooltip("It needs a Rigidbody");
    type.Field("showDebugMessages", &Self::showDebugMessages);

    type.Operation("ResetToOriginalPosition", &Self::ResetToOriginalPosition);
    type.Operation("StabilizeUpright", &Self::StabilizeUpright);
    type.Operation("StopAllMotion", &Self::StopAllMotion);
    type.Operation("UpdateOriginalTransform", &Self::UpdateOriginalTransform);
    type.Operation("GetOriginalPosition", &Self::GetOriginalPosition);
    type.Operation("GetOriginalRotation", &Self::GetOriginalRotation);
}

void GrabbableStabilizer::InitializeStabilizer() {
    // The body is looked up only here, so a newly assigned object needs the component to be
    // enabled again.
    grabbableRigidbody = grabbableObject ? grabbableObject->GetComponent<Rigidbody>() : nullptr;
    // Called just for its warning; a missing body does not keep the pose from being recorded.
    ValidateComponents();
    if (!grabbableObject) return;
    original = grabbableObject->GetPose();
    Log().Info("GrabbableStabilizer initialized for {0} at position {1}", grabbableObject->name, original.position);
}

bool GrabbableStabilizer::ValidateComponents() const {
    if (!grabbableObject) Log().Warning("GrabbableStabilizer: No grabbable object assigned");
    else if (!grabbableRigidbody) Log().Warning("GrabbableStabilizer: {0} has no Rigidbody", grabbableObject->name);
    return grabbableObject && grabbableRigidbody;
}

} // namespace ORV
