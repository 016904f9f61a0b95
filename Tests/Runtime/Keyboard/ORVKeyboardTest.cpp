/*
 * Builds a keyboard out of hand-placed keys and checks what pressing them does to its text,
 * labels, shift indicator, sounds and events. The fixture gives each key object the name of its
 * value or type, and Press and LabelOf find keys by that name in the scene. The tests press a row
 * of keys and then compare the display or the recorded events with what is expected. All presses
 * in a test go to one keyboard, so Shift, Caps Lock and the text carry over from one press to the
 * next.
 */
#include "Runtime/Keyboard/ORVKeyboard.h"

#include "Engine/Core/Text.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

/// A keyboard whose keys were placed by hand.
class ORVKeyboardTest : public WorldTest {
protected:
    ORVKeyboardTest() {
        AddKey("é", "É");
        AddKey("1", "!");
        using enum ORVKeyboardKey::KeyType;
        // These keys are named after their type, so that Press("Shift") finds the Shift key. Their
        // shifted value is empty.
        for (auto type : {Space, Backspace, Enter, Shift, CapsLock, Tab, LayoutSwitch, Clear, Cancel, Special})
            AddKey(ToText(type), "", type);
        keyboard.displayText = &Add<TextDisplay>();
        keyboard.shiftIndicator = &NewObject();
        keyboard.keyPressSound = std::make_shared<AudioClip>("key", 1);
        keyboard.errorSound = std::make_shared<AudioClip>("error", 1);
        Step();
    }

    void AddKey(const std::string& value, const std::string& shifted, ORVKeyboardKey::KeyType type = {}) {
        // The object takes the key's value as its name, which becomes the last part of the path
        // that Press and LabelOf look up. Two keys with the same value could not be told apart.
        SceneObject& key = keyboard.Object().NewChild(value);
        key.NewChild("Label").AddComponent<TextDisplay>();
        key.AddComponent<ORVKeyboardKey>().Initialize(value, shifted, type);
    }

    // Names are split at spaces, so the space key has to be pressed as "Space".
    void Press(std::string_view keys) {
        for (const std::string& key : Split(keys, ' ')) At<ORVKeyboardKey>("ORVKeyboard/" + key).PressKey();
    }

    std::string LabelOf(const std::string& key) { return At<TextDisplay>("ORVKeyboard/" + key + "/Label").text; }
    // Needs a sound to have been played before, since back() on an empty list is undefined.
    std::string LastSound() { return keyboard.GetComponent<AudioSource>()->Voices().back().clip->File(); }

    ORVKeyboard& keyboard = Add<ORVKeyboard>();
};

TEST_F(ORVKeyboardTest, KeysActByTheirTypeAndTheModifiers) {
    keyboard.autoSubmitOnEnter = false;
    // Shift lasts for one character, but under Caps Lock it stays on until it is pressed again. In
    // the third row Caps Lock gives É and leaves 1 alone, then Shift turns é back to small, 1 into
    // ! and the next é is still small. Each row ends with both modifiers off, so the next one
    // starts afresh.
    const std::pair<const char*, const char*> cases[] = {
        {"Shift é é Shift 1 1", "Éé!1"},
        {"Shift Shift é", "é"},
        {"CapsLock é 1 Shift é 1 é Shift CapsLock é", "É1é!éé"},
        {"1 Space Tab Enter LayoutSwitch Special", "1 \t\n"},
        {"1 é Backspace", "1"},
        {"1 Clear é", "é"},
    };
    for (auto [keys, text] : cases) {
        keyboard.ClearText();
        Press(keys);
        EXPECT_EQ(keyboard.displayText->text, text) << keys;
    }
}

TEST_F(ORVKeyboardTest, LabelsAndIndicatorsFollowShiftUntilACharacterIsTyped) {
    EXPECT_EQ(LabelOf("CapsLock"), "Caps");
    Press("Shift");
    EXPECT_EQ(LabelOf("é") + LabelOf("1") + LabelOf("Backspace"), "É!⌫");
    EXPECT_TRUE(keyboard.shiftIndicator->IsActive());
    // This types "!" and so uses up Shift, which puts both labels back.
    Press("1");
    EXPECT_EQ(LabelOf("é") + LabelOf("1"), "é1");
    EXPECT_FALSE(keyboard.shiftIndicator->IsActive());
}

TEST_F(ORVKeyboardTest, AFullTextRefusesMoreAndLengthsCountCodeUnits) {
    keyboard.maxInputLength = 4;
    auto changes = Record(keyboard.onTextChanged);
    auto presses = Record(keyboard.onKeyPressed);
    Press("Backspace");
    // Lengths are in UTF-16 units: é and € take one each and 😀 takes two, which fills the limit of
    // 4, so x is refused.
    keyboard.TypeString("é€😀x");
    Press("1");
    EXPECT_EQ(LastSound(), "error");
    // Removes 😀 as a whole, not one of its two units. The change list below therefore goes from
    // "é€😀" to "é€".
    Press("Backspace");
    keyboard.SetText("abcdef");
    EXPECT_THAT(changes.Values(), ElementsAre("é", "é€", "é€😀", "é€", "abcd"));
    // The refused "1" and the Backspace on an empty text count as key presses though they change
    // nothing, while TypeString reports no key presses.
    EXPECT_THAT(presses.Values(), ElementsAre("Backspace", "1", "Backspace"));
}

TEST_F(ORVKeyboardTest, TheTextIsClearedBeforeASubmissionOrCancellationIsAnnounced) {
    keyboard.clearOnSubmit = true;
    std::vector<std::string> heard;
    keyboard.onTextChanged.Add(this, [&](const std::string& text) { heard.push_back("changed " + text); });
    keyboard.onTextSubmitted.Add(this, [&](const std::string& text) { heard.push_back("submitted " + text); });
    keyboard.onInputCancelled.Add(this, [&] { heard.emplace_back("cancelled"); });
    // Enter empties the text first but still hands over the old "1". Cancel announces a change
    // even though the text is already empty.
    Press("1 Enter Cancel");
    EXPECT_THAT(heard, ElementsAre("changed 1", "changed ", "submitted 1", "changed ", "cancelled"));
}

TEST_F(ORVKeyboardTest, AKeyTypesOnceWhileItIsListedAndNeverOtherwise) {
    keyboard.ClearKeyboardKeys();
    // Adding the same key twice must list it once, or a single press would type "11". The é key
    // stays unlisted, so its press types nothing.
    for (int i = 0; i < 2; ++i) keyboard.AddKeyboardKey(&At<ORVKeyboardKey>("ORVKeyboard/1"));
    Press("1 é");
    EXPECT_EQ(keyboard.GetText(), "1");
    EXPECT_THAT(keyboard.keyboardKeys, SizeIs(1));
}

} // namespace
} // namespace Tests
