/*
 * Checks how a typed, skipped or remembered name passes from the form's field to its events, its
 * display and the stored name. `AddForm` wires up a complete form and lets it start, and the tests
 * then act on the field and the buttons as a user would.
 */
#include "Runtime/Session/StudentNameInput.h"

#include "Engine/Input/Keys.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::StudentNameInput;

class StudentNameInputTest : public WorldTest {
protected:
    StudentNameInput& AddForm() {
        auto& form = Add<StudentNameInput>();
        form.nameInputField = &Add<InputField>();
        form.submitButton = &Add<Button>();
        form.skipButton = &Add<Button>();
        form.currentStudentDisplay = &Add<TextDisplay>();
        form.maxNameLength = 8;
        // The form starts in this step, so the fields it relies on must be set before it.
        Step();
        return form;
    }
};

TEST_F(StudentNameInputTest, ABlankOrShortNameGivesWayToTheDefault) {
    auto& form = AddForm();
    // The announced name is only cut to eight characters, while the stored one is cleaned as well:
    // "O'Brien Jr" is announced as "O'Brien " and kept as "OBrien". If cleaning leaves nothing, as
    // with "É", both become "student".
    for (auto [typed, announced, stored] : {std::tuple{"O'Brien Jr", "O'Brien ", "OBrien"},
                                            {"   ", "student", "student"},
                                            {"A ", "A ", "A"},
                                            {"É", "student", "student"}}) {
        auto submitted = Record(form.onStudentNameSubmitted);
        form.nameInputField->SetText(typed);
        form.submitButton->Click();
        EXPECT_THAT(submitted.Values(), ElementsAre(announced));
        EXPECT_EQ(form.currentStudentDisplay->text, Format("Current Student: {0}", stored));
        EXPECT_EQ(form.nameInputField->GetText(), "");
    }
}

TEST_F(StudentNameInputTest, LeavingTheFieldSubmitsOnlyWithAnEnterKey) {
    auto& form = AddForm();
    auto submitted = Record(form.onStudentNameSubmitted);
    for (auto [key, name] : {std::pair{KeyCode::Return, "Ana"}, {KeyCode::Tab, "Ben"}, {KeyCode::KeypadEnter, "Cy"}}) {
        // Keys are never released here, so Return is still held in the round for Tab. Only a key
        // newly pressed may submit, or Ben would be announced too.
        Use<Keys>().Set(key, true);
        Step();
        form.nameInputField->SetText(name);
        form.nameInputField->EndEdit();
    }
    EXPECT_THAT(submitted.Values(), ElementsAre("Ana", "Cy"));
}

TEST_F(StudentNameInputTest, TheLastNameIsOfferedAgainUnlessItWasSkipped) {
    AddForm().SetStudentName("Ana");
    Restart();
    auto& form = AddForm();
    EXPECT_EQ(form.nameInputField->GetText(), "Ana");

    auto skipped = Record(form.onInputSkipped);
    form.skipButton->Click();
    EXPECT_THAT(skipped.Values(), ElementsAre("student"));
    // A second form shows that the skip stored a default that is not offered as if it had been
    // typed.
    EXPECT_EQ(AddForm().nameInputField->GetText(), "");
}

} // namespace
} // namespace Tests
