#include "Runtime/Keyboard/ORVKeyboardKey.h"

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

const std::string& ORVKeyboardKey::GetCurrentKeyValue() const {
    const bool reversed = isCapsLocked && IsSingleLetter(keyValue);
    return IsShiftable() && isShifted != reversed ? shiftedValue : keyValue;
}

void ORVKeyboardKey::UpdateShiftState(bool shifted, bool capsLocked) {
    isShifted = shifted;
    isCapsLocked = capsLocked;
    if (keyType == KeyType::Character && updateLabelOnShift) SetLabel(GetCurrentKeyValue());
    if (shiftIndicator) shiftIndicator->SetActive(isShifted && IsShiftable());
}

void ORVKeyboardKey::Initialize(const std::string& value, const std::string& shifted, KeyType type) {
    keyValue = value;
    shiftedValue = shifted;
    keyType = type;
    SetLabel(UsualLabel());
}

void ORVKeyboardKey::Describe(Type<ORVKeyboardKey>& type) {
    using Self = ORVKeyboardKey;
    type.Field("keyValue", &Self::keyValue).Tooltip("A character, or the value of a special key");
    type.Field("shiftedValue", &Self::shiftedValue).Tooltip("The value with shift; empty when shift changes nothing");
    type.Field("keyType", &Self::keyType);
    type.Field("keyLabel", &Self::keyLabel).Tooltip("Found among the children when not set");
    type.Field("updateLabelOnShift", &Self::updateLabelOnShift).Tooltip("Relabel a character with shift and caps lock");
    type.Field("onKeyPressed", &Self::onKeyPressed).Tooltip("Carries the value sent to the keyboard");
    type.Field("shiftIndicator", &Self::shiftIndicator).Tooltip("Shown while shift changes this key");

    type.Operation("PressKey", &Self::PressKey);
    type.Operation("GetCurrentKeyValue", &Self::GetCurrentKeyValue);
    type.Operation("UpdateShiftState", &Self::UpdateShiftState);
    type.Operation("SetLabel", &Self::SetLabel);
    type.Operation("Initialize", &Self::Initialize);
}

void ORVKeyboardKey::OnStart() {
    if (!keyLabel) keyLabel = Object().GetComponentInChildren<TextDisplay>();
    if (keyLabel && keyLabel->text.empty()) SetLabel(UsualLabel());
}

std::string ORVKeyboardKey::UsualLabel() const {
    switch (keyType) {
    case KeyType::Space:
        return "Space";
    case KeyType::Backspace:
        return "⌫";
    case KeyType::Enter:
        return "Enter";
    case KeyType::Shift:
        return "Shift";
    case KeyType::CapsLock:
        return "Caps";
    case KeyType::Tab:
        return "Tab";
    case KeyType::Clear:
        return "Clear";
    case KeyType::Cancel:
        return "Cancel";
    default:
        return GetCurrentKeyValue();
    }
}

} // namespace ORV
