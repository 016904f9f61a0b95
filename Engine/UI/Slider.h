#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A number chosen along a bar; when it is not interactable, a progress bar.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Color color{0.2f, 0.5f, 0.9f, 1};
    Event<float> onValueChanged;

    float GetValue() const { return Allowed(value); }

    /// Clamps to the range, and raises `onValueChanged` if the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue) { value = Allowed(newValue); }

    /// The handle's place, from 0 at the left to 1 at the right.
    float Fraction() const { return Clamp01((GetValue() - minValue) / (maxValue - minValue)); }
    void DragTo(float fraction);

    static void Describe(Type<Slider>& type);

private:
    float Allowed(float wanted) const { return Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue); }

    float value = 0;
};

} // namespace Engine
