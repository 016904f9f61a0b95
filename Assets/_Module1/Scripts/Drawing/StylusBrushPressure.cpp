/*
 * Sets a pen's brush radius each frame from the pressure on the stylus tip. Without a stylus or a
 * pen the radius stays as it was.
 */
#include "Assets/_Module1/Scripts/Drawing/StylusBrushPressure.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void StylusBrushPressure::Describe(Type<StylusBrushPressure>& type) {
    type.ExecutionOrder(kTrackingOrder + 1); // After the stylus, before the pen.
    type.Field("stylus", &StylusBrushPressure::stylus);
    type.Field("sharpiePen", &StylusBrushPressure::sharpiePen).Tooltip("By default the pen on this object");
    type.Field("minRadius", &StylusBrushPressure::minRadius).Tooltip("Metres, when the tip just touches");
    type.Field("maxRadius", &StylusBrushPressure::maxRadius).Tooltip("Metres, at full pressure");
    type.Field("pressureThreshold", &StylusBrushPressure::pressureThreshold)
        .Range(0, 1)
        .Tooltip("Pressures up to this give the least radius");
}

void StylusBrushPressure::OnUpdate() {
    if (!stylus || !sharpiePen) return;
    const float excess = stylus->CurrentState().tipPressure - pressureThreshold;
    // With the defaults, a pressure of 0.525 is 0.475 over the threshold; divided by 0.95 that is
    // 0.5, which gives 0.00175 m. Testing the excess first also avoids a division by zero when
    // threshold and pressure are both 1.
    sharpiePen->SetBrushRadius(Lerp(minRadius, maxRadius, excess > 0 ? excess / (1 - pressureThreshold) : 0));
}

} // namespace ORV::Module1::Drawing
