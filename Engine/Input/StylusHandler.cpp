/*
 * Copies the device's stylus input into `state` once a frame and moves the component's object
 * along with the tip. A disconnected stylus is read as one with no pressure and no buttons, so
 * nothing of the last stroke lingers. `state.isActive` also serves as the memory of the frame
 * before.
 */
#include "Engine/Input/StylusHandler.h"

#include "Engine/Scene/World.h"

namespace Engine {

void StylusHandler::TriggerHapticPulse(float amplitude, float seconds) const {
    XRDevice& device = Use<XRDevice>();
    if (device.stylus.connected && seconds > 0) device.SendPulse({device.stylus.side, Clamp01(amplitude), seconds});
}

void StylusHandler::Describe(Type<StylusHandler>& type) {
    type.ExecutionOrder(kTrackingOrder);
    type.Property("IsActive", [](StylusHandler& self) { return self.state.isActive; });
    type.Property("TipPressure", [](StylusHandler& self) { return self.state.tipPressure; });
    type.Operation("TriggerHapticPulse", &StylusHandler::TriggerHapticPulse);
}

void StylusHandler::OnUpdate() {
    const StylusInput& reported = Use<XRDevice>().stylus;
    const StylusInput input = reported.connected ? reported : StylusInput{.side = reported.side};
    // `state` still holds the last frame here: the resting pose is taken on the first connected
    // frame, and given back once on the first disconnected one.
    if (input.connected && !state.isActive) rest = Object().GetPose();
    if (input.connected || state.isActive) Object().SetPose(input.connected ? input.pose : rest);

    state = {
        .tipPressure = Clamp01(input.tipPressure),
        .middlePressure = Clamp01(input.middlePressure),
        .frontButton = input.frontButton,
        .backButton = input.backButton,
        .anyInput = input.tipPressure > 0 || input.middlePressure > 0 || input.frontButton || input.backButton,
        .inkingPose = Object().GetPose(),
        .isActive = input.connected,
        .isOnRightHand = input.side == HandSide::Right,
    };
}

} // namespace Engine
