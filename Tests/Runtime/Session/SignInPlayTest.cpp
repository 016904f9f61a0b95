/*
 * Plays the sign-in lobby as a whole program, steered by a script of clicks, waits and calls.
 * `PlayLobby` runs the scene once, checks the log lines and the data files for clear PINs, and
 * returns the results of the script's calls. The data folder stays in place between the runs of
 * one test, so a second run shows what the first one saved.
 */
#include "Tests/Runtime/Keyboard/KeyTemplates.h"
#include "Tests/Support/Program.h"

namespace Tests {
namespace {

constexpr std::string_view kLobby = R"([
    {"name": "Hub", "components": [{"type": "ORVManager"}]},
    {"name": "Store", "components": [{"type": "ORVUsernameManager"}]},
    {"name": "Panel",
     "components": [{"type": "ORVStudentPINLogin", "rosterData": "Class.asset.json", "keyboard": "Board",
                     "pinInputField": "Panel/Field"}],
     "children": [{"name": "Field", "components": [{"type": "ORVInputField"}, {"type": "TextDisplay"}]}]},
    {"name": "Board",
     "components": [{"type": "ORVKeyboard", "inputField": "Panel/Field"},
                    {"type": "ORVKeyboardBuilder", "regularKeyTemplate": "Keys/Key.template.json",
                     "wideKeyTemplate": "Keys/WideKey.template.json",
                     "spacebarTemplate": "Keys/SpaceBar.template.json"}]}])";

/// The steps that click these keys.
std::string Clicks(std::string_view keys) {
    // One line for each key: "48" gives a click on Key_4 and then one on Key_8, each ended by a
    // line break, so that further steps can be appended directly.
    std::string steps;
    for (const char key : keys) steps += std::string("click Board/AlphabeticLayout/Key_") + key + "\n";
    return steps;
}

class SignInPlayTest : public ProgramTest {
protected:
    SignInPlayTest() {
        CopyKeyTemplates(content);
        content.Write("Class.asset.json", R"({"type": "ORVRosterData", "students": [{"name": "Ana", "pin": "4821"}]})");
    }

    /// Gives the script's results, and checks that the run gave away no PIN, right or wrong. A PIN counts
    /// only as a whole word, since the session id of the sign-in line holds the clock's digits and hex digits.
    std::vector<std::string> PlayLobby(const std::string& script) {
        const Outcome outcome = PlayScene(kLobby, script);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        const auto isDiscreet = Not(ContainsRegex("(^|[^0-9A-Za-z])(4821|7305|9160)([^0-9A-Za-z]|$)"));
        // Only the log lines are checked, not the whole output, because results such as "4821"
        // rightly appear on the lines that start with "= ".
        EXPECT_THAT(outcome.Lines("["), Each(isDiscreet));
        for (const std::string& file : data.Files()) EXPECT_THAT(data.Read(file), isDiscreet) << file;
        return outcome.Lines("= ");
    }
};

TEST_F(SignInPlayTest, KeyPressesSignAStudentInAndTheNextProcessKnowsThePIN) {
    // Waits for the keyboard to be built before clicking its keys. The entry goes 489, then 48
    // after the backspace, then 4821; the fourth digit submits it without Enter.
    EXPECT_THAT(PlayLobby("until 1 Created 119 keys total.\n" + Clicks("489") +
                          "click Board/AlphabeticLayout/Key_backspace\n" + Clicks("21") +
                          "until 1 Welcome, Ana!\n"
                          "call Hub ORVManager.GetUsername"),
                ElementsAre(R"("Ana")"));
    EXPECT_THAT(PlayLobby("call Store ORVUsernameManager.GetOrCreatePIN"), ElementsAre(R"("4821")"));
}

TEST_F(SignInPlayTest, FiveWrongPINsLockThePanelForThirtySeconds) {
    std::string script;
    // Each round of four digits submits itself, so five rounds make the five failures that lock
    // the panel.
    for (int attempt = 0; attempt < 5; ++attempt) script += Clicks("7305");
    script += "until 1 Locked out for 30s after 5 failed attempts\n"
              "click Board/AlphabeticLayout/Key_enter\n" +
              Clicks("4821") +
              "wait 29.8\n"
              "call Panel ORVStudentPINLogin.IsLockedOut\n"
              "call Hub ORVManager.GetUsername\n"
              "wait 0.2\n"
              "call Panel ORVStudentPINLogin.GetFailedAttempts\n" +
              Clicks("4821") + "until 1 Welcome, Ana!";
    EXPECT_THAT(PlayLobby(script), ElementsAre("true", R"("")", "0"));
}

TEST_F(SignInPlayTest, OneRunRewritesClearPINsProtected) {
    data.Write("orv_student_pins.json", R"({"entries": [{"studentName": "Ben", "pin": "7305"}]})");
    data.Write("preferences.json", R"({"ORV_PIN_Cy": "9160"})");
    // This run does nothing but start and end; the check for clear PINs within `PlayLobby` is what
    // tests the rewriting. The next run shows that the sealed PINs can still be read.
    PlayLobby("wait 0");
    EXPECT_THAT(PlayLobby("call Store ORVUsernameManager.GetOrCreatePINForStudent \"Ben\"\n"
                          "call Store ORVUsernameManager.GetOrCreatePINForStudent \"Cy\""),
                ElementsAre(R"("7305")", R"("9160")"));
}

} // namespace
} // namespace Tests
