/*
 * Stores new slider values, raising the event only on a real change, and registers the slider's
 * members on top of those of Control.
 */
#include "Engine/UI/Slider.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    const float before = GetValue();
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping: a whole-number slider at 3 that is given 3.2 stays at
    // 3 and raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::DragTo(float fraction) {
    if (IsUsable()) SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::Describe(Type<Slider>& type) {
    type.Include<Control>();
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("color", &Slider::color);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
    type.Operation("DragTo", &Slider::DragTo);
}

} // namespace Engine
