/*
 * Holds a text and rebuilds what the display shows from it: masked for a password, coloured by
 * validity, with a blinking cursor behind it while focused. SetText and Clear change the text,
 * then redraw, then raise onValueChanged. Redraw derives the whole display string from the current
 * state, so a change to that state shows only once it runs. Two routines work over time, one
 * toggling the cursor and one ending the password preview. Validation picks the colour and the
 * event that Submit raises, but does not reject or alter a text.
 */
#include "Runtime/Keyboard/ORVInputField.h"

#include "Engine/Core/Regex.h"
#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

namespace {

/// Empty for a type that has none of its own.
std::string_view PatternOf(ORVInputField::InputType type) {
    using enum ORVInputField::InputType;
    switch (type) {
    case Email:
        // Needs a dot after the @ with at least one word character behind it.
        return R"(^[\w\.-]+@[\w\.-]+\.\w+$)";
    case Username:
        return "^[a-zA-Z0-9_-]{3,20}$";
    case Numeric:
        return "^[0-9]+$";
    case Alphanumeric:
        return "^[a-zA-Z0-9]+$";
    default:
        return {};
    }
}

// Each channel becomes two hex digits: 0.2 gives 51, which is 3 * 16 + 3, so "33". The clamp keeps
// the level within 0 to 255 and both digit indices within 0 to 15.
std::string Tinted(const std::string& text, Color color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const int level = RoundToInt(Clamp01(channel) * 255);
        hex += {kDigits[level / 16], kDigits[level % 16]};
    }
    return Format("<color=#{0}>{1}</color>", hex, text);
}

} // namespace

void ORVInputField::SetText(const std::string& text) {
    // The old text is kept because the choice below depends on whether the text grew.
    const std::string before = std::exchange(actualText, maxLength > 0 ? Utf16Prefix(text, maxLength) : text);
    if (validateOnType) Validate();
    // Growth counts as typing, even when the whole text was replaced. Going from "ab" to "abc"
    // starts a preview and going back stops it, while setting "abc" again leaves a running preview
    // alone.
    if (Utf16Length(actualText) > Utf16Length(before)) StartPreview();
    else if (actualText != before) preview.Stop();
    // Comes after the preview is started or stopped, because MaskedText asks whether it is
    // running.
    Redraw();
    onValueChanged.Raise(actualText);
}

void ORVInputField::Clear() {
    preview.Stop();
    actualText.clear();
    Redraw();
    onValueChanged.Raise(actualText);
}

void ORVInputField::SetMaxLength(int length) {
    maxLength = length;
    // Cutting through SetText redraws the shorter text and tells the listeners. A text that
    // already fits raises nothing.
    if (maxLength > 0 && Utf16Length(actualText) > maxLength) SetText(Utf16Prefix(actualText, maxLength));
}

void ORVInputField::Focus() {
    // A second pass would save focusedColor as the original colour, and Unfocus could then no
    // longer restore the real one.
    if (isFocused) return;
    isFocused = true;
    // Needs isFocused to be set already, as both KeepBlinking and the loop in Blink test it.
    KeepBlinking();
    if (backgroundImage) originalBackgroundColor = std::exchange(backgroundImage->color, focusedColor);
    onFocused.Raise();
}

void ORVInputField::Unfocus() {
    // Without a Focus before it, there is no saved background colour to put back.
    if (!isFocused) return;
    isFocused = false;
    blink.Stop();
    if (backgroundImage) backgroundImage->color = originalBackgroundColor;
    // Blink toggles before it draws, so the cursor appears at once on the next focus.
    cursorVisible = false;
    Redraw();
    onFocusLost.Raise();
}

// Goes through Validate and not IsValid, so submitting also colours the display, even with
// validateOnType off.
void ORVInputField::Submit() { (Validate() ? onEndEdit : onValidationFailed).Raise(actualText); }

bool ORVInputField::IsValid() const {
    if (validationPattern.empty()) return true;
    // The pattern is compiled on each check, so a malformed one is logged each time, which with
    // validateOnType means on every SetText.
    const Regex pattern(validationPattern);
    if (!pattern.IsValid()) LogError("[ORVInputField] Invalid validation pattern: {0}", validationPattern);
    return pattern.Matches(actualText);
}

void ORVInputField::SetInputType(InputType type) {
    inputType = type;
    // Standard, Password and Custom have no pattern of their own and leave the current one in
    // place.
    if (const std::string_view pattern = PatternOf(type); !pattern.empty()) validationPattern = pattern;
    Redraw();
}

void ORVInputField::SetValidationPattern(const std::string& pattern) {
    validationPattern = pattern;
    // Only the colour can change here, so no redraw is needed.
    if (validateOnType) Validate();
}

// The names are plain strings, so renaming a member does not rename what is registered here.
void ORVInputField::Describe(Type<ORVInputField>& type) {
    using Self = ORVInputField;
    type.Field("displayText", &Self::displayText).Tooltip("Shows the text; the first among the children when not set");
    type.Field("placeholderText", &Self::placeholderText).Tooltip("Shown only while the text is empty");
    type.Field("placeholder", &Self::placeholder);
    type.Field("maxLength", &Self::maxLength).Tooltip("Maximum number of characters; 0 means unlimited");
    type.Field("inputType", &Self::inputType);
    type.Field("passwordChar", &Self::passwordChar).Tooltip("Stands for each character of a password");
    type.Field("validationPattern", &Self::validationPattern).Tooltip("Regular expression; empty means always valid");
    type.Field("showCursor", &Self::showCursor).Tooltip("Blink a cursor while focused");
    type.Field("cursorCharacter", &Self::cursorCharacter);
    type.Field("cursorBlinkRate", &Self::cursorBlinkRate).Tooltip("Seconds between cursor toggles");
    type.Field("cursorColor", &Self::cursorColor);
    type.Field("focusedColor", &Self::focusedColor).Tooltip("Background tint while focused");
    type.Field("backgroundImage", &Self::backgroundImage).Tooltip("Tinted while focused");
    type.Field("showPasswordPreview", &Self::showPasswordPreview).Tooltip("Show the last typed character briefly");
    type.Field("passwordPreviewDuration", &Self::passwordPreviewDuration).Tooltip("Seconds for which it is shown");
    type.Field("validateOnType", &Self::validateOnType).Tooltip("Validate on every change and colour the display");
    type.Field("invalidColor", &Self::invalidColor);
    type.Field("validColor", &Self::validColor);
    type.Field("onValueChanged", &Self::onValueChanged);
    type.Field("onEndEdit", &Self::onEndEdit).Tooltip("A valid text was submitted");
    type.Field("onValidationFailed", &Self::onValidationFailed).Tooltip("An invalid text was submitted");
    type.Field("onFocused", &Self::onFocused);
    type.Field("onFocusLost", &Self::onFocusLost);
    type.State("isFocused", &Self::isFocused);

    type.Operation("GetText", &Self::GetText);
    type.Operation("SetText", &Self::SetText);
    type.Operation("AppendText", &Self::AppendText);
    type.Operation("Clear", &Self::Clear);
    type.Operation("SetMaxLength", &Self::SetMaxLength);
    type.Operation("Focus", &Self::Focus);
    type.Operation("Unfocus", &Self::Unfocus);
    type.Operation("Submit", &Self::Submit);
    type.Operation("IsValid", &Self::IsValid);
    type.Operation("SetInputType", &Self::SetInputType);
    type.Operation("SetValidationPattern", &Self::SetValidationPattern);
}

/// Hiding the field ends its routines, which would leave the cursor frozen and a previewed character bare.
void ORVInputField::OnEnable() {
    KeepBlinking();
    Redraw();
}

void ORVInputField::OnStart() {
    if (!displayText) displayText = Object().GetComponentInChildren<TextDisplay>();
    ShowText(placeholderText, placeholder);
    // Redraw does nothing without a display, so this line is what shows the placeholder in that
    // case. Otherwise Redraw decides again by whether the text is empty.
    if (placeholderText) placeholderText->Object().SetActive(true);
    // A pattern that was set beforehand wins over the one of the input type.
    if (validationPattern.empty()) validationPattern = PatternOf(inputType);
    Redraw();
}

bool ORVInputField::Validate() {
    const bool valid = IsValid();
    // Without a pattern the display keeps the colour it has.
    if (displayText && !validationPattern.empty()) displayText->color = valid ? validColor : invalidColor;
    return valid;
}

void ORVInputField::Redraw() {
    if (!displayText) return;
    displayText->text = inputType == InputType::Password ? MaskedText() : actualText;
    // The cursor is added to the display only, after masking, so it never enters actualText or its
    // length.
    if (isFocused && showCursor && cursorVisible) displayText->text += Tinted(cursorCharacter, cursorColor);
    ShowText(placeholderText, placeholder);
    if (placeholderText) placeholderText->Object().SetActive(actualText.empty());
}

std::string ORVInputField::MaskedText() const {
    const std::vector<std::string> typed = Characters(actualText);
    // One passwordChar per character: "abc" shows as "••c" during the preview and as "•••" after
    // it.
    std::vector<std::string> shown(typed.size(), passwordChar);
    if (preview.IsRunning() && !typed.empty()) shown.back() = typed.back();
    return Join(shown, "");
}

void ORVInputField::StartPreview() {
    // Ending the earlier routine gives the new character the full duration; otherwise the old
    // timer would mask it too soon.
    preview.Stop();
    if (inputType == InputType::Password && showPasswordPreview && Object().IsActive())
        preview = StartRoutine(MaskAfterPreview());
}

Routine ORVInputField::MaskAfterPreview() {
    co_await Seconds(passwordPreviewDuration);
    // This routine has not finished yet, so the handle is dropped first to make MaskedText hide
    // the last character.
    preview = {};
    Redraw();
}

void ORVInputField::KeepBlinking() {
    // Focus and OnEnable both call this. The running check prevents two routines from toggling the
    // same flag, and a field focused while inactive starts blinking once enabled.
    if (isFocused && showCursor && Object().IsActive() && !blink.IsRunning()) blink = StartRoutine(Blink());
}

Routine ORVInputField::Blink() {
    while (isFocused) {
        // One toggle per wait, so a rate of 0.5 makes a full on and off cycle of one second.
        cursorVisible = !cursorVisible;
        Redraw();
        co_await Seconds(cursorBlinkRate);
    }
}

} // namespace ORV
