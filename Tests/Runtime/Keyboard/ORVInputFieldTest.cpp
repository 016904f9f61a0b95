/*
 * Drives a text field through typing, focus, validation and length limits, and reads the outcome
 * from its display, its placeholder and recorded events. Time is advanced by hand, since the brief
 * showing of a password character and the blinking of the cursor depend on it.
 */
#include "Runtime/Keyboard/ORVInputField.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::ORVInputField;
using InputType = ORVInputField::InputType;

class ORVInputFieldTest : public WorldTest {
protected:
    ORVInputField& field = Add<ORVInputField>([this](ORVInputField& it) {
        it.placeholderText = &Add<TextDisplay>();
        it.backgroundImage = &Add<Image>();
    });
    // Declared after the field because it is built on the field's object. No test assigns it to
    // the field, which has to find it by itself.
    TextDisplay& display = field.Object().NewChild("Text").AddComponent<TextDisplay>();
};

TEST_F(ORVInputFieldTest, OnlyANewlyTypedPasswordCharacterIsShownAndOnlyBriefly) {
    field.inputType = InputType::Password;
    Step();
    field.SetText("4");
    Advance(0.3f);
    field.AppendText("é");
    // The é is now 0.4 s old and still shown, while the 4 is 0.7 s old and masked; 0.2 s later
    // both are. The é becomes one dot though it takes two bytes in UTF-8.
    Advance(0.4f);
    EXPECT_EQ(display.text, "•é");
    Advance(0.2f);
    EXPECT_EQ(display.text, "••");

    field.SetText("4");
    EXPECT_EQ(display.text, "•");
    // Deleting the 8 while it is still shown must not reveal the 4 before it.
    field.SetText("48");
    field.SetText("4");
    EXPECT_EQ(display.text, "•");

    field.SetText("48");
    field.Object().SetActive(false);
    field.Object().SetActive(true);
    EXPECT_EQ(display.text, "••");
}

TEST_F(ORVInputFieldTest, TheCursorBlinksWhileFocusedEvenAfterTheFieldWasHidden) {
    // Half of 255 rounds to 128, which is 80 in hexadecimal.
    field.cursorColor = {1, 0.5f, 0, 1};
    const std::string cursor = "<color=#FF8000FF>|</color>";
    auto focused = Record(field.onFocused);
    field.Focus();
    field.Focus();
    // The cursor is still off after 0.25 s and on after 0.75 s. Hiding the field starts that count
    // anew.
    Advance(0.25f);
    EXPECT_EQ(focused.Count(), 1);
    EXPECT_EQ(field.backgroundImage->color, field.focusedColor);
    EXPECT_EQ(display.text, "");
    Advance(0.5f);
    EXPECT_EQ(display.text, cursor);

    field.Object().SetActive(false);
    field.Object().SetActive(true);
    EXPECT_EQ(display.text, "");
    Advance(0.75f);
    EXPECT_EQ(display.text, cursor);

    field.Unfocus();
    EXPECT_EQ(display.text, "");
    EXPECT_EQ(field.backgroundImage->color, Color{});
}

TEST_F(ORVInputFieldTest, EachTypeValidatesByItsPattern) {
    Step();
    field.validateOnType = true;
    field.SetText("anything");
    EXPECT_EQ(display.color, Color{});

    // Custom has to follow another type, as it keeps the pattern set before it: here the
    // alphanumeric one, which a text with spaces fails.
    for (auto [type, good, bad] : {std::tuple{InputType::Email, "a.b@c.org", "ab.org"},
                                   {InputType::Username, "a_1", "a1"},
                                   {InputType::Numeric, "042", "4x"},
                                   {InputType::Alphanumeric, "a1", "a 1"},
                                   {InputType::Custom, "b2", "keeps the last pattern"}}) {
        auto accepted = Record(field.onEndEdit);
        auto refused = Record(field.onValidationFailed);
        field.SetInputType(type);
        for (const char* text : {good, bad}) {
            field.SetText(text);
            // Compares pointers, which works because text is copied from good or bad itself.
            EXPECT_EQ(display.color, text == good ? field.validColor : field.invalidColor) << text;
            field.Submit();
        }
        EXPECT_THAT(accepted.Values(), ElementsAre(good));
        EXPECT_THAT(refused.Values(), ElementsAre(bad));
    }

    field.SetValidationPattern("([");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Invalid validation pattern")));
    EXPECT_FALSE(field.IsValid());
}

TEST_F(ORVInputFieldTest, ALowerMaximumCutsTheTextAndThePlaceholderStandsInForNone) {
    Step();
    auto changes = Record(field.onValueChanged);
    field.SetText("abcdef");
    field.SetMaxLength(4);
    EXPECT_FALSE(field.placeholderText->Object().IsActive());
    field.Clear();
    EXPECT_TRUE(field.placeholderText->Object().IsActive());
    EXPECT_EQ(field.placeholderText->text, "Enter text...");
    // Cutting the text to the new maximum is reported as a change of its own.
    EXPECT_THAT(changes.Values(), ElementsAre("abcdef", "abcd", ""));
}

} // namespace
} // namespace Tests
