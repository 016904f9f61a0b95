#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A line of text typed on a real keyboard.
class InputField final : public Control {
public:
    std::string placeholder;
    int characterLimit = 0; ///< 0 for none.
    float fontSize = 24;    ///< Millimetres.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }

    /// Cuts to the limit, and raises `onValueChanged` if the text changes.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    bool IsFocused() const { return focused; }

    /// Takes the keyboard from any other field.
    void Focus();

    /// Gives up the keyboard and raises `onEndEdit`.
    void EndEdit();

    static void Describe(Type<InputField>& type);

private:
    void OnDisable() override { focused = false; }

    std::string text;
    bool focused = false;
};

} // namespace Engine
