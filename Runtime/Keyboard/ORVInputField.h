#pragma once

#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/TextDisplay.h"

namespace ORV {

/// Shows and validates the text of the world-space keyboard. It takes no key presses itself: the keyboard
/// sets its whole text after every change.
class ORVInputField final : public Engine::Component {
public:
    enum class InputType { Standard, Password, Email, Username, Numeric, Alphanumeric, Custom };

    Engine::Ref<Engine::TextDisplay> displayText;
    Engine::Ref<Engine::TextDisplay> placeholderText;
    std::string placeholder = "Enter text...";
    int maxLength = 0;
    InputType inputType = InputType::Standard;
    std::string passwordChar = "•";
    std::string validationPattern;

    bool showCursor = true;
    std::string cursorCharacter = "|";
    float cursorBlinkRate = 0.5f;
    Engine::Color cursorColor;
    Engine::Color focusedColor{0.2f, 0.4f, 0.8f, 0.3f};
    Engine::Ref<Engine::Image> backgroundImage;

    bool showPasswordPreview = true;
    float passwordPreviewDuration = 0.5f;

    bool validateOnType = false;
    Engine::Color invalidColor{1, 0, 0, 1};
    Engine::Color validColor{0, 1, 0, 1};

    Engine::Event<std::string> onValueChanged;
    Engine::Event<std::string> onEndEdit;
    Engine::Event<std::string> onValidationFailed;
    Engine::Event<> onFocused;
    Engine::Event<> onFocusLost;

    const std::string& GetText() const { return actualText; }
    void SetText(const std::string& text);
    void AppendText(const std::string& text) { SetText(actualText + text); }
    void Clear();
    void SetMaxLength(int length);

    void Focus();
    void Unfocus();

    /// Raises `onEndEdit` for a valid text, and `onValidationFailed` for any other.
    void Submit();

    /// Every text is valid without a pattern, and none with a malformed one.
    bool IsValid() const;

    /// Also takes the type's pattern, if it has one.
    void SetInputType(InputType type);
    void SetValidationPattern(const std::string& pattern);

    static void Describe(Engine::Type<ORVInputField>& type);

private:
    void OnEnable() override;
    void OnStart() override;

    /// `IsValid`, shown in the colour of the display.
    bool Validate();
    void Redraw();
    std::string MaskedText() const;

    void StartPreview();
    Engine::Routine MaskAfterPreview();

    void KeepBlinking();
    Engine::Routine Blink();

    std::string actualText;
    bool isFocused = false;
    bool cursorVisible = true;
    Engine::Color originalBackgroundColor;
    Engine::RoutineHandle blink;
    Engine::RoutineHandle preview; ///< While it runs, a password's last character is shown as typed.
};

} // namespace ORV
