#include "Assets/_Module1/Scripts/Drawing/FingerSharpie.h"

#include "Engine/Scene/World.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void FingerSharpie::Describe(Type<FingerSharpie>& type) {
    type.ExecutionOrder(kTrackingOrder);
    type.Field("handedness", &FingerSharpie::handedness);
    type.Field("joint", &FingerSharpie::joint);
    type.Field("worldOffset", &FingerSharpie::worldOffset).Tooltip("Metres from the joint, along the joint's own axes");
}

void FingerSharpie::OnUpdate() {
    XRDevice& device = Use<XRDevice>();
    if (device.handTrackerId.empty()) return;
    if (!std::exchange(loggedSubsystem, true)) {
        LogInfo("[FingerSharpie] Found the hand-tracking subsystem '{0}' (running={1})", device.handTrackerId,
                device.handTrackerRunning);
    }

    const std::optional<Pose> pose = device.Hand(handedness).Joint(joint);
    if (!pose) return;
    if (!std::exchange(loggedTracking, true))
        LogInfo("[FingerSharpie] {0} {1} tracked at {2}", handedness, joint, pose->position);
    Object().SetPose({pose->position + pose->rotation * worldOffset, pose->rotation});
}

} // namespace ORV::Module1::Drawing
