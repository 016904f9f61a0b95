/*
 * Turns the values sent by keys into edits of one text. A press arrives in OnKeyPress, Act looks
 * up the type of the key by its value, and the edit ends in ChangeText, which stores the text,
 * shows it and then announces it. Shift and caps lock live here, and SetModifiers passes them on
 * to the keys and indicators. Keys take part only while they are listed and listened to, which
 * AddKeyboardKey, OnStart and ClearKeyboardKeys keep in step.
 */
#include "Runtime/Keyboard/ORVKeyboard.h"

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;
using KeyType = ORVKeyboardKey::KeyType;

void ORVKeyboard::OnKeyPress(const std::string& keyValue) {
    // Acting first means that listeners of onKeyPressed find the text already changed, and that
    // onTextChanged precedes onKeyPressed.
    Act(keyValue);
    onKeyPressed.Raise(keyValue);
}

void ORVKeyboard::TypeString(const std::string& text) {
    // Skips the key lookup, so a character that is also the value of a special key is typed, and
    // onKeyPressed is not raised. With an empty text and a limit of 3, "abcde" types three
    // characters and plays errorSound twice.
    for (const std::string& character : Characters(text)) TypeValue(character);
}

void ORVKeyboard::SetText(const std::string& text) {
    // A text that is too long is cut without errorSound, and shift stays as it is.
    ChangeText(maxInputLength > 0 ? Utf16Prefix(text, maxInputLength) : text);
}

void ORVKeyboard::SubmitText() {
    // Copied before clearing, which empties currentText. Clearing comes before the event, so a
    // text that a listener sets in response is kept.
    const std::string submitted = currentText;
    if (clearOnSubmit) ClearText();
    onTextSubmitted.Raise(submitted);
}

void ORVKeyboard::AddKeyboardKey(ORVKeyboardKey* key) {
    if (!key || Contains(keyboardKeys, key)) return;
    keyboardKeys.emplace_back(key);
    ListenTo(*key);
}

void ORVKeyboard::ClearKeyboardKeys() {
    for (ORVKeyboardKey* key : keyboardKeys) {
        // A key that still had this listener would go on typing after it left the list.
        if (key) key->onKeyPressed.Remove(this);
    }
    keyboardKeys.clear();
}

void ORVKeyboard::Describe(Type<ORVKeyboard>& type) {
    using Self = ORVKeyboard;
    type.Field("maxInputLength", &Self::maxInputLength).Tooltip("Maximum length of the text; 0 means unlimited");
    type.Field("autoSubmitOnEnter", &Self::autoSubmitOnEnter).Tooltip("Enter submits; otherwise it types a line break");
    type.Field("clearOnSubmit", &Self::clearOnSubmit).Tooltip("Empty the text after a submission");
    type.Field("inputField", &Self::inputField).Tooltip("Where the text is shown");
    type.Field("displayText", &Self::displayText).Tooltip("Used when there is no input field");
    type.Field("keyboardKeys", &Self::keyboardKeys).Tooltip("Filled by the builder, or found among the children");
    type.Field("shiftIndicator", &Self::shiftIndicator).Tooltip("Shown while shift is on");
    type.Field("capsLockIndicator", &Self::capsLockIndicator).Tooltip("Shown while caps lock is on");
    type.Field("keyPressSound", &Self::keyPressSound).Tooltip("For a character, shift, caps lock and a layout key");
    type.Field("backspaceSound", &Self::backspaceSound);
    type.Field("enterSound", &Self::enterSound);
    type.Field("errorSound", &Self::errorSound).Tooltip("For a character refused because the text is full");
    type.Field("onTextChanged", &Self::onTextChanged).Tooltip("Carries the whole text");
    type.Field("onTextSubmitted", &Self::onTextSubmitted);
    type.Field("onInputCancelled", &Self::onInputCancelled);
    type.Field("onKeyPressed", &Self::onKeyPressed).Tooltip("Every value received from a key, even a refused one");
    type.State("isShifted", &Self::isShifted);
    type.State("isCapsLocked", &Self::isCapsLocked);

    type.Operation("OnKeyPress", &Self::OnKeyPress);
    type.Operation("TypeString", &Self::TypeString);
    type.Operation("GetText", &Self::GetText);
    type.Operation("SetText", &Self::SetText);
    type.Operation("ClearText", &Self::ClearText);
    type.Operation("SubmitText", &Self::SubmitText);
    type.Operation("AddKeyboardKey", &Self::AddKeyboardKey);
    type.Operation("ClearKeyboardKeys", &Self::ClearKeyboardKeys);
}

void ORVKeyboard::OnStart() {
    // An audio source is added only when there is a sound to play. Otherwise an existing one is
    // used, and Play copes with none.
    const bool hasSounds = keyPressSound || backspaceSound || enterSound || errorSound;
    audioSource = hasSounds ? &Object().GetOrAddComponent<AudioSource>() : GetComponent<AudioSource>();

    // The children are searched only when nothing filled the list before.
    if (keyboardKeys.empty()) {
        for (ORVKeyboardKey* key : Object().GetComponentsInChildren<ORVKeyboardKey>()) keyboardKeys.emplace_back(key);
    }
    for (ORVKeyboardKey* key : keyboardKeys) {
        if (key) ListenTo(*key);
    }

    if (inputField) inputField->SetText(currentText);
    // The limit of the keyboard replaces that of the field, 0 included. ShowCurrentText then sends
    // the text again under the new limit.
    if (inputField) inputField->SetMaxLength(maxInputLength);
    ShowIndicators();
    ShowCurrentText();
}

void ORVKeyboard::ListenTo(ORVKeyboardKey& key) {
    // AddKeyboardKey and OnStart may both reach the same key; without the removal, one press would
    // be handled twice.
    key.onKeyPressed.Remove(this);
    key.onKeyPressed.Add(this, &ORVKeyboard::OnKeyPress);
}

KeyType ORVKeyboard::KeyTypeOf(const std::string& keyValue) const {
    // The event carries only a value, so the type has to be found again. A shifted value that is
    // no key's keyValue counts as a character and is typed.
    for (const ORVKeyboardKey* key : keyboardKeys) {
        if (key && key->keyValue == keyValue) return key->keyType;
    }
    return KeyType::Character;
}

void ORVKeyboard::Act(const std::string& keyValue) {
    // Cases that return leave the sound to the method they call, and Clear, Cancel and Special
    // play none. Those that break share the sound at the end.
    switch (KeyTypeOf(keyValue)) {
    case KeyType::Character:
        return TypeValue(keyValue);
    case KeyType::Space:
        return TypeValue(" ");
    case KeyType::Tab:
        return TypeValue("\t");
    case KeyType::Backspace:
        return Backspace();
    case KeyType::Enter:
        return Enter();
    case KeyType::Clear:
        return ClearText();
    case KeyType::Cancel:
        return Cancel();
    case KeyType::Special:
        return;
    case KeyType::Shift:
        SetModifiers(!isShifted, isCapsLocked);
        break;
    case KeyType::CapsLock:
        SetModifiers(isShifted, !isCapsLocked);
        break;
    // Only the sound happens here; listeners of onKeyPressed still receive the value.
    case KeyType::LayoutSwitch:
        break;
    }
    Play(keyPressSound);
}

void ORVKeyboard::TypeValue(const std::string& value) {
    // Returns before shift is released, so a refused character does not use it up.
    if (maxInputLength > 0 && Utf16Length(currentText) >= maxInputLength) return Play(errorSound);
    // Shift lasts for one typed character, unless caps lock is on, in which case both stay.
    if (isShifted && !isCapsLocked) SetModifiers(false, false);
    Play(keyPressSound);
    ChangeText(currentText + value);
}

void ORVKeyboard::Backspace() {
    // Besides staying silent, this keeps the length below from becoming -1.
    if (currentText.empty()) return;
    Play(backspaceSound);
    ChangeText(Utf16Prefix(currentText, Utf16Length(currentText) - 1));
}

void ORVKeyboard::Enter() {
    Play(enterSound);
    if (autoSubmitOnEnter) SubmitText();
    else TypeValue("\n");
}

void ORVKeyboard::Cancel() {
    // Listeners get onTextChanged with an empty text before the cancellation.
    ClearText();
    onInputCancelled.Raise();
}

void ORVKeyboard::SetModifiers(bool shifted, bool capsLocked) {
    isShifted = shifted;
    isCapsLocked = capsLocked;
    // A copy, because showing a key's indicator can run anything.
    for (ORVKeyboardKey* key : std::vector(keyboardKeys)) {
        if (key) key->UpdateShiftState(isShifted, isCapsLocked);
    }
    ShowIndicators();
}

void ORVKeyboard::ChangeText(std::string text) {
    // Stored before it is shown and raised, so a listener that calls GetText sees the new text.
    // The event is raised even for an equal text.
    currentText = std::move(text);
    ShowCurrentText();
    onTextChanged.Raise(currentText);
}

void ORVKeyboard::ShowCurrentText() {
    if (inputField) inputField->SetText(currentText);
    else ShowText(displayText, currentText);
}

void ORVKeyboard::ShowIndicators() {
    if (shiftIndicator) shiftIndicator->SetActive(isShifted);
    if (capsLockIndicator) capsLockIndicator->SetActive(isCapsLocked);
}

void ORVKeyboard::Play(const std::shared_ptr<AudioClip>& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

} // namespace ORV
