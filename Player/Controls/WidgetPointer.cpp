/*
 * Tracks which control is hovered and which is pressed, and works it when the pointer moves or
 * lets go. The pressed control is kept from press to release, whatever is hovered in between.
 */
#include "Player/Controls/WidgetPointer.h"

#include "Engine/UI/Button.h"

namespace Player {

using namespace Engine;

InputField* FocusedField() {
    for (InputField* field : FindAll<InputField>()) {
        if (field->IsFocused()) return field;
    }
    return nullptr;
}

void WidgetPointer::Press(const Pointed& pointed) {
    highlight.pressed = pointed.control;
    // The old field ends its edit before the new one takes focus, so two never have the keyboard
    // together. A press on anything else ends the edit as well.
    if (InputField* focused = FocusedField(); focused && focused != pointed.control) focused->EndEdit();
    if (auto* field = dynamic_cast<InputField*>(highlight.pressed.Get())) field->Focus();
}

void WidgetPointer::Follow(const Pointed& pointed) {
    highlight.hovered = pointed.control;
    auto* slider = dynamic_cast<Slider*>(highlight.pressed.Get());
    // Crossing the whole plane keeps the drag going when the pointer leaves the slider. With a
    // travel of 200, x = 50 gives 0.75; past either end the result leaves the range 0 to 1.
    if (const auto crossing = slider ? PlateOf(*slider).CrossPlane(pointed.line) : std::nullopt)
        slider->DragTo(crossing->point.x / HandleTravel(*slider) + 0.5f);
}

void WidgetPointer::Release(const Pointed& pointed) {
    // Brings a slider to its final place while it still counts as pressed.
    Follow(pointed);
    auto* button = dynamic_cast<Button*>(std::exchange(highlight.pressed, nullptr).Get());
    if (button && button == pointed.control) button->Click();
}

} // namespace Player
