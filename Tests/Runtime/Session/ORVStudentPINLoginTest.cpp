/*
 * Tests signing in by PIN with the panel, its keyboard and input field, the hub and the student
 * store working together. Digits typed on the keyboard reach the panel through the shared field,
 * and the fourth one submits. The panel looks the PIN up in the roster, signs the student in at
 * the hub, and the store keeps the name and PIN only if the hub accepts. Some tests call SubmitPIN
 * instead, which skips the typing.
 */
#include "Runtime/Session/ORVStudentPINLogin.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

class ORVStudentPINLoginTest : public WorldTest {
protected:
    // The members below exist before this body runs. They are wired together before the first
    // step, so the panel finds its roster and texts in its first frame.
    ORVStudentPINLoginTest() {
        panel.rosterData = std::make_shared<ORVRosterData>();
        panel.rosterData->students = {{"Ana", "4821"}, {"Ben", "7305"}, {"O'Brien", "9160"}};
        panel.keyboard = &keyboard;
        panel.pinInputField = keyboard.inputField = &field;
        panel.classNameText = &Add<TextDisplay>();
        panel.instructionText = &Add<TextDisplay>();
        panel.statusText = &status;
        field.placeholderText = &Add<TextDisplay>();
        field.displayText = &Add<TextDisplay>();
        Step();
    }

    ORVInputField& field = Add<ORVInputField>();
    ORVKeyboard& keyboard = Add<ORVKeyboard>();
    ORVStudentPINLogin& panel = Add<ORVStudentPINLogin>();
    TextDisplay& status = Add<TextDisplay>();
    ORVManager& hub = ORVManager::Instance();
    ORVUsernameManager& store = ORVUsernameManager::Instance();
};

TEST_F(ORVStudentPINLoginTest, TheLastDigitSignsInAndNobodyElseCanUntilTheWelcomeIsOver) {
    EXPECT_EQ(panel.classNameText->text, "Class Roster");
    EXPECT_EQ(field.placeholderText->text, "- - - -");
    auto welcomed = Record(panel.onStudentAuthenticated);
    // The wrong PIN is submitted by its last digit and leaves the field empty, so the next four
    // digits form a PIN of their own.
    keyboard.TypeString("0000");
    keyboard.TypeString("4821");
    EXPECT_EQ(status.text, "Welcome, Ana!");
    EXPECT_EQ(status.color, (Color{0, 1, 0, 1}));
    // Only the digit typed last is readable.
    EXPECT_THAT(field.displayText->text, StartsWith("•••1"));
    EXPECT_EQ(panel.GetFailedAttempts(), 0);

    Advance(1.9f);
    // The welcome lasts two seconds, so at 1.9 this is ignored. Had it counted, the second student
    // would be welcomed twice below.
    panel.SubmitPIN("7305");
    Advance(0.2f);
    EXPECT_EQ(status.text, "");
    keyboard.TypeString("7305");
    EXPECT_THAT(welcomed.Values(), ElementsAre("Ana", "Ben"));
    EXPECT_EQ(hub.GetUsername(), "Ben");
    EXPECT_EQ(store.GetOrCreatePIN(), "7305");
}

TEST_F(ORVStudentPINLoginTest, ALockoutOutlastsHidingThePanelButNotTheInstructor) {
    auto failed = Record(panel.onLoginFailed);
    auto locked = Record(panel.onLockedOut);
    keyboard.TypeString("48");
    // Two digits do not submit themselves; submitted by hand they count as a failed attempt, the
    // first of five.
    keyboard.SubmitText();
    EXPECT_EQ(status.text, "Invalid PIN. Try again. (4 attempts left)");
    EXPECT_EQ(status.color, (Color{1, 0, 0, 1}));
    // Three of the six are further failures, making four in all. The next is the fifth attempt and
    // is announced as the lockout instead, and the last two are ignored.
    for (int i = 0; i < 6; ++i) panel.SubmitPIN("0000");
    EXPECT_EQ(failed.Count(), 4);
    EXPECT_EQ(locked.Count(), 1);

    panel.Object().SetActive(false);
    // The time spent hidden does not end the lockout: the correct PIN is still turned away
    // afterwards.
    Advance(31);
    panel.Object().SetActive(true);
    Step();
    keyboard.TypeString("4821");
    EXPECT_EQ(status.text, panel.lockoutMessage);
    EXPECT_EQ(panel.instructionText->text, panel.lockoutMessage);

    panel.ClearLockout();
    EXPECT_EQ(panel.instructionText->text, panel.instructionMessage);
    keyboard.TypeString("4821");
    EXPECT_EQ(hub.GetUsername(), "Ana");
}

TEST_F(ORVStudentPINLoginTest, ANameThatTheHubRefusesIsNotWelcomedAndCostsNoAttempt) {
    panel.SubmitPIN("4821");
    // Lets the first student's welcome end, since PINs are ignored until then.
    Advance(3);
    auto welcomed = Record(panel.onStudentAuthenticated);
    auto failed = Record(panel.onLoginFailed);
    // The PIN is in the roster, but the hub refuses the apostrophe in the name. The login is
    // announced as failed without costing an attempt, and the store keeps the previous student.
    keyboard.TypeString("9160");
    EXPECT_EQ(status.text, "Username contains invalid characters");
    EXPECT_EQ(welcomed.Count(), 0);
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_EQ(panel.GetFailedAttempts(), 0);
    EXPECT_EQ(hub.GetCurrentSession(), nullptr);
    EXPECT_EQ(store.GetStudentName(), "Ana");
    EXPECT_THAT(store.GetAllStudents(), ElementsAre("Ana"));

    hub.validateUsernameFormat = false;
    // Typed with no wait: unlike a welcome, a refusal does not hold up the next PIN.
    keyboard.TypeString("9160");
    EXPECT_EQ(hub.GetUsername(), "O'Brien");
    EXPECT_EQ(store.GetOrCreatePIN(), "9160");
}

TEST_F(ORVStudentPINLoginTest, WithoutStudentsNoAttemptIsCounted) {
    panel.rosterData->students.clear();
    // The instruction was chosen while the roster still had students, so the panel has to be reset
    // to show the new one.
    panel.ResetState();
    keyboard.TypeString("4821");
    EXPECT_EQ(panel.instructionText->text, "No class roster loaded.");
    EXPECT_EQ(status.text, "No class roster loaded.");
    EXPECT_EQ(panel.GetFailedAttempts(), 0);
}

} // namespace
} // namespace Tests
