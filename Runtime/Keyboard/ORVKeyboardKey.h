#pragma once

#include <string>

#include "Engine/UI/TextDisplay.h"

namespace ORV {

/// One key of the world-space keyboard. Whatever the student presses on it calls `PressKey`.
class ORVKeyboardKey final : public Engine::Component {
public:
    enum class KeyType {
        Character,
        Space,
        Backspace,
        Enter,
        Shift,
        CapsLock,
        Tab,
        LayoutSwitch,
        Clear,
        Cancel,
        Special
    };

    std::string keyValue;
    std::string shiftedValue;
    KeyType keyType = KeyType::Character;
    Engine::Ref<Engine::TextDisplay> keyLabel;
    bool updateLabelOnShift = true;
    Engine::Event<std::string> onKeyPressed;
    Engine::Ref<Engine::SceneObject> shiftIndicator;

    void PressKey() { onKeyPressed.Raise(GetCurrentKeyValue()); }

    /// Shift changes any character that has a shifted value; caps lock reverses that for letters.
    const std::string& GetCurrentKeyValue() const;
    void UpdateShiftState(bool shifted, bool capsLocked);
    void SetLabel(const std::string& label) { ShowText(keyLabel, label); }

    /// Also gives the key the usual label of its type.
    void Initialize(const std::string& value, const std::string& shifted, KeyType type);

    static void Describe(Engine::Type<ORVKeyboardKey>& type);

private:
    void OnStart() override;

    bool IsShiftable() const { return keyType == KeyType::Character && !shiftedValue.empty(); }
    std::string UsualLabel() const;

    bool isShifted = false;
    bool isCapsLocked = false;
};

} // namespace ORV
