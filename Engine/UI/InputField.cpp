/*
 * Keeps the text within its limit, and lets one field at a time take the keyboard through `Focus`.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Text.h"
#include "Engine/Scene/World.h"

namespace Engine {

void InputField::SetText(std::string_view newText) {
    const std::string before = text;
    SetTextWithoutNotify(newText);
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" raises nothing.
    if (text != before) onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string_view newText) {
    text = characterLimit > 0 ? Utf16Prefix(newText, characterLimit) : std::string(newText);
}

void InputField::Focus() {
    if (focused || !IsUsable()) return;
    for (InputField* other : FindAll<InputField>()) {
        // The other field's `onEndEdit` listeners run before this one is marked as focused.
        if (other->focused) other->EndEdit();
    }
    focused = true;
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that calls `Focus` on this field can take the
    // keyboard back.
    focused = false;
    onEndEdit.Raise(text);
}

void InputField::Describe(Type<InputField>& type) {
    type.Include<Control>();
    type.Field("text", &InputField::text);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("characterLimit", &InputField::characterLimit).Tooltip("0 for none");
    type.Field("fontSize", &InputField::fontSize).Tooltip("Millimetres");
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Operation("SetText", &InputField::SetText);
    type.Operation("Focus", &InputField::Focus);
    type.Operation("EndEdit", &InputField::EndEdit);
}

} // namespace Engine
