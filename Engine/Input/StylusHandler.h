#pragma once

#include "Engine/Input/XRDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The stylus as it stands in one frame. Pressures run from 0 to 1.
struct StylusState {
    float tipPressure = 0;
    float middlePressure = 0;
    bool frontButton = false;
    bool backButton = false;
    bool backDoubleTap = false; ///< No device reports this.
    bool anyInput = false;
    Pose inkingPose;
    bool isActive = false;
    bool isOnRightHand = false;
};

/// Publishes the stylus's state every frame and keeps its object's origin at the stylus's tip. When the
/// stylus disconnects, the object goes back to where it lay.
class StylusHandler final : public Component {
public:
    const StylusState& CurrentState() const { return state; }

    /// `amplitude` runs from 0 to 1.
    void TriggerHapticPulse(float amplitude, float seconds) const;

    static void Describe(Type<StylusHandler>& type);

private:
    void OnUpdate() override;

    StylusState state;
    Pose rest;
};

} // namespace Engine
