/*
 * Switches a pen's ink when the chosen stylus button goes from up to down. OnUpdate compares this
 * frame's reading with the last, so a button that is held toggles once. The ink is set before the
 * log line and the haptic pulse, both of which are optional.
 */
#include "Assets/_Module1/Scripts/Drawing/StylusInkToggle.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void StylusInkToggle::Describe(Type<StylusInkToggle>& type) {
    type.Field("stylus", &StylusInkToggle::stylus);
    type.Field("sharpiePen", &StylusInkToggle::sharpiePen).Tooltip("By default the pen on this object");
    type.Field("trigger", &StylusInkToggle::trigger).Tooltip("The button that toggles");
    type.Field("hapticOnToggle", &StylusInkToggle::hapticOnToggle);
    type.Field("hapticAmplitude", &StylusInkToggle::hapticAmplitude).Range(0, 1);
    type.Field("hapticDuration", &StylusInkToggle::hapticDuration).Tooltip("Seconds");
    type.Field("logToggles", &StylusInkToggle::logToggles);
}

void StylusInkToggle::OnUpdate() {
    if (!stylus || !sharpiePen) return;
    const bool pressed = IsPressed();
    // The exchange stores each reading, releases too, so the next press counts: up, down, down,
    // up, down toggles twice.
    if (!std::exchange(wasPressed, pressed) && pressed) Toggle();
}

bool StylusInkToggle::IsPressed() const {
    const StylusState& state = stylus->CurrentState();
    switch (trigger) {
    case StylusButton::ClusterBack:
        return state.backButton;
    case StylusButton::ClusterFront:
        return state.frontButton;
    case StylusButton::ClusterBackDoubleTap:
        return state.backDoubleTap;
    }
    // Reached only when trigger holds a value outside the enum; such a button never toggles.
    return false;
}

void StylusInkToggle::Toggle() {
    sharpiePen->SetInk(sharpiePen->Ink() == InkColor::Black ? InkColor::Silver : InkColor::Black);
    if (logToggles)
        LogInfo("[StylusInkToggle] '{0}' ink → {1} (button={2}).", sharpiePen->Name(), sharpiePen->Ink(), trigger);
    if (hapticOnToggle) stylus->TriggerHapticPulse(hapticAmplitude, hapticDuration);
}

} // namespace ORV::Module1::Drawing
