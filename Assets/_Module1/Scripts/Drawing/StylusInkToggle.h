/*
 * Declares the toggle and the choice of buttons that can drive it.
 */
#pragma once

#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Engine/Input/StylusHandler.h"

namespace ORV::Module1::Drawing {

// Each value selects one flag of the stylus state in IsPressed. A new value needs its own case
// there, or it never counts as pressed.
enum class StylusButton { ClusterBack, ClusterFront, ClusterBackDoubleTap };

/// Switches a pen between black and silver at each press of a stylus button.
class StylusInkToggle final : public Engine::Component {
public:
    Engine::Ref<Engine::StylusHandler> stylus;
    Engine::Ref<SharpiePen> sharpiePen;
    StylusButton trigger = StylusButton::ClusterBack;
    bool hapticOnToggle = true;
    float hapticAmplitude = 0.4f;
    float hapticDuration = 0.05f;
    bool logToggles = true;

    static void Describe(Engine::Type<StylusInkToggle>& type);

private:
    void OnReset() override { sharpiePen = GetComponent<SharpiePen>(); }
    void OnUpdate() override;

    bool IsPressed() const;
    void Toggle();

    // The reading of the last update that had both a stylus and a pen.
    bool wasPressed = false;
};

} // namespace ORV::Module1::Drawing
