#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Runtime/Keyboard/ORVInputField.h"
#include "Runtime/Keyboard/ORVKeyboardKey.h"

namespace ORV {

/// The controller of the world-space keyboard: it turns key presses into a text, shows it and announces it.
class ORVKeyboard final : public Engine::Component {
public:
    int maxInputLength = 0;
    bool autoSubmitOnEnter = true;
    bool clearOnSubmit = false;

    Engine::Ref<ORVInputField> inputField;
    Engine::Ref<Engine::TextDisplay> displayText;
    std::vector<Engine::Ref<ORVKeyboardKey>> keyboardKeys;
    Engine::Ref<Engine::SceneObject> shiftIndicator;
    Engine::Ref<Engine::SceneObject> capsLockIndicator;

    std::shared_ptr<Engine::AudioClip> keyPressSound;
    std::shared_ptr<Engine::AudioClip> backspaceSound;
    std::shared_ptr<Engine::AudioClip> enterSound;
    std::shared_ptr<Engine::AudioClip> errorSound;

    Engine::Event<std::string> onTextChanged;
    Engine::Event<std::string> onTextSubmitted;
    Engine::Event<> onInputCancelled;
    Engine::Event<std::string> onKeyPressed;

    /// Acts as the first listed key of this value does. A value of no listed key is typed.
    void OnKeyPress(const std::string& keyValue);

    /// As if each character were pressed in turn.
    void TypeString(const std::string& text);

    const std::string& GetText() const { return currentText; }
    void SetText(const std::string& text);
    void ClearText() { ChangeText(""); }
    void SubmitText();

    void AddKeyboardKey(ORVKeyboardKey* key);
    void ClearKeyboardKeys();

    static void Describe(Engine::Type<ORVKeyboard>& type);

private:
    void OnStart() override;

    void ListenTo(ORVKeyboardKey& key);
    ORVKeyboardKey::KeyType KeyTypeOf(const std::string& keyValue) const;
    void Act(const std::string& keyValue);
    void TypeValue(const std::string& value);
    void Backspace();
    void Enter();
    void Cancel();
    void SetModifiers(bool shifted, bool capsLocked);

    void ChangeText(std::string text);
    void ShowCurrentText();
    void ShowIndicators();
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    std::string currentText;
    bool isShifted = false;
    bool isCapsLocked = false;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace ORV
