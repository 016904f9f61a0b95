/*
 * Plays the school project through the program itself, driven by a script of clicks, calls and
 * waits, and judges it by its exit status, its output and the report files it leaves. PlayAs puts
 * the sign-in before the given steps and returns the answers; CompletedBy then reads back what was
 * stored for that student. The until lines tie each script to log messages, so rewording one of
 * those messages breaks these tests.
 */
#include "Engine/Types/Records.h"
#include "Tests/Runtime/SceneManagement/School.h"
#include "Tests/Support/Program.h"

namespace Tests {
namespace {

class SchoolPlayTest : public ProgramTest {
protected:
    SchoolPlayTest() { WriteSchool(content); }

    /// Plays `steps` as `student`, and gives what they printed.
    std::vector<std::string> PlayAs(const std::string& student, const std::string& steps) {
        // The sign-in waits for the lobby, so the steps that follow can rely on the lobby's
        // objects. It adds no answer of its own to the returned lines.
        const Outcome outcome = Play(content.Path(), Format(R"(
            until 1 Lobby scene loaded successfully
            call Hub ORVManager.AuthenticateUser "{0}"
            {1})",
                                                            student, steps));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.Lines("[error] "), IsEmpty());
        return outcome.Lines("= ");
    }

    /// The completed experiences in the student's report file.
    std::vector<std::string> CompletedBy(const std::string& student) const {
        std::vector<std::string> ids;
        for (const std::string& file : data.Files("ORV_Reports/")) {
            const auto report = FromJson<ORV::SessionReport>(data.Read(file));
            for (const auto& record : report.experiencePerformances) {
                // The folder may hold reports of several students, since the course test plays
                // four in turn, so the user name decides which records count.
                if (report.username == student && record->wasCompleted) ids.push_back(record->experienceId);
            }
        }
        return ids;
    }
};

TEST_F(SchoolPlayTest, AStudentPicksALessonFinishesItReturnsAndRunsItAgain) {
    // The run does not select a lesson. It is played twice after a single click on "Mix", so the
    // second pass also shows that the selection survives the return to the lobby.
    const std::string run = R"(
        print Selector/CanStart TextDisplay.text
        click Selector/Start
        until 2 Preloaded and deactivated scene objects for: Mixing
        print Progress TextDisplay.text
        print Progress Slider.value
        until 3 Successfully transitioned to experience: Mixing
        wait 1.1
        click Done
        until 0 Forwarded interaction 'Button_Done' to task Mix
        click Exit
        until 1 Successfully returned to lobby
    )";
    // A printed text comes with its quotes, as in JSON, while a number such as 0.6 comes bare.
    const char* ready = R"("Ready to Start")";
    const char* waiting = R"("Synchronizing with clients...")";
    EXPECT_THAT(PlayAs("Ana", "click Selector/Mix" + run + run),
                ElementsAre(ready, waiting, "0.6", ready, waiting, "0.6"));
    EXPECT_THAT(CompletedBy("Ana"), ElementsAre("Mix", "Mix"));
}

TEST_F(SchoolPlayTest, ACourseOfTwoModulesRunsInEveryMode) {
    const auto start = [](std::string_view mode) {
        return Format(R"(call Courses ModuleTransitionController.StartCompositeExperience "course" "{0}")", mode);
    };
    const std::string chooseFirst = R"(call Courses ModuleTransitionController.StartModule "mix")";
    const std::string chooseSecond = "wait 4\n"
                                     R"(call Courses ModuleTransitionController.StartModule "cure")";
    // What differs between the modes: how the first module is started, and how the second is.
    struct Case {
        std::string mode, toFirst, toSecond;
    };
    for (const auto& [mode, toFirst, toSecond] : {
             // InstructorControlled needs a call for each module, and Adaptive needs none: its
             // script only waits for the countdown to be logged.
             Case{"Sequential", start("Sequential"), chooseSecond},
             Case{"InstructorControlled", "click Enrol\nwait 1\n" + chooseFirst, chooseSecond},
             Case{"Adaptive", start("Adaptive"), "until 0 Auto-progressing to module 'Second' in 3 seconds"},
             Case{"UserChoice", start("UserChoice"), chooseSecond},
         }) {
        SCOPED_TRACE(mode);
        // The mode's name doubles as the student's, which keeps the four reports apart. The hub
        // allows at most 20 characters and "InstructorControlled" has exactly 20, so a longer mode
        // name would be refused at sign-in.
        const auto answers = PlayAs(mode, Format(R"({0}
            until 4 Successfully transitioned to experience: Mixing
            wait 1.1
            click Done
            {1}
            until 7 Successfully transitioned to experience: Curing
            wait 1.1
            click Done
            until 0 Composite experience completed: Course (Success: True))",
                                                 toFirst, toSecond));
        EXPECT_THAT(answers, Each("true"));
        EXPECT_THAT(CompletedBy(mode), ElementsAre("course", "mix", "cure"));
    }
}

} // namespace
} // namespace Tests
