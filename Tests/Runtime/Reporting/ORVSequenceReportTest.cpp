/*
 * Loads the sanding scene, lets its sequence run and compares the text of the clock and the report
 * sheet, and the saved report files, with exact expectations. A run begins on the first step after
 * loading and ends when its one task passes or a critical failure is raised. Some tests instead
 * raise task completions straight on the manager, which reaches the report without playing a task.
 * File names carry the simulated date and time, so the steps taken before the end decide which
 * file to read.
 */
#include "Runtime/Reporting/ORVSequenceReport.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Runtime/Reporting/SandingLesson.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

class ORVSequenceReportTest : public WorldTest {
protected:
    // The lesson text is a list of scene objects without brackets, so they are added here to make
    // a scene. The single step is what starts the run.
    ORVSequenceManager& StartRun(bool panelFirst = false) {
        LoadScene("[" + SandingLesson(panelFirst) + "]");
        Step();
        return At<ORVSequenceManager>("Run");
    }

    const std::string& Shown(const std::string& display) { return At<TextDisplay>("Run/" + display).text; }
};

TEST_F(ORVSequenceReportTest, TheReportTimesTheRunWhicheverOfTheTwoStartsFirst) {
    for (const bool panelFirst : {true, false}) {
        // Each order needs a new world, or the second pass would meet the first one's objects and
        // files.
        Restart();
        Add<ORVManager>().AuthenticateUser("Ada");
        // Lets 100 s pass before the run exists. The report must then show 65.25 s, not 165.25 s,
        // so time is counted from the start of the run.
        world->Step(100);
        StartRun(panelFirst);
        EXPECT_EQ(Shown("Sheet"), "Sequence started...");
        world->Step(65.25f);
        EXPECT_EQ(Shown("Clock"), "Elapsed Time: 01:05.250");

        At<ORVTask>("Sand").SignalPass();
        EXPECT_EQ(Shown("Sheet"), Format("=== Sequence Completion Report ===\nExperience: Ply\nUser: Ada\nDate: {0}\n\n"
                                         "Total Sequence Duration: 01:05.250\nResult: SUCCESS\n\n"
                                         "=== Task Performance ===\nSand: SUCCESS - 65.25s (1 attempts)\n",
                                         DateTime::Now()));
        EXPECT_EQ(data.Read("sequence_report_20250304_101357.txt"), Shown("Sheet"));
    }
}

TEST_F(ORVSequenceReportTest, ACriticalFailureReadsFailedAndTheNextRunInThatSecondGetsItsOwnFile) {
    auto& manager = StartRun();
    world->Step(3725.5f);
    // 3725.5 s is 1 h 2 min 5.5 s. The live clock shows minutes, seconds and thousandths within
    // the hour, while the report below changes to hours, minutes and seconds.
    EXPECT_EQ(Shown("Clock"), "Elapsed Time: 02:05.500");
    manager.EndSequenceWithCriticalFailure("No gloves", "Sand");
    // The task is reset before the restart so that it can pass again. No step is taken in between,
    // so the second run lasts 0 s, ends in the same second and needs the "_2" suffix to keep the
    // first file.
    At<ORVTask>("Sand").ResetTask();
    manager.StartSequence();
    At<ORVTask>("Sand").SignalPass();

    EXPECT_THAT(data.Read("sequence_report_20250304_111317.txt"),
                EndsWith("01:02:05\nResult: FAILED\n\n=== Task Performance ===\nNo task data available\n"));
    EXPECT_THAT(data.Read("sequence_report_20250304_111317_2.txt"), HasSubstr("00:00.000\nResult: SUCCESS"));
}

TEST_F(ORVSequenceReportTest, TasksAreListedAsTheyEndWithAReasonOnlyForAFailure) {
    auto& manager = StartRun();
    using enum TaskCompletionState;
    // Covers a failure with a reason, a failure without one, and a success that carries one.
    // Skipped counts as failed, and "Rough" must not appear because the task succeeded.
    for (const auto& [state, reason] : {std::pair{Timeout, "Too slow"}, {Skipped, ""}, {SuccessWithError, "Rough"}}) {
        TaskCompletionData completion("t9", state);
        completion.failureReason = reason;
        completion.completionTime = 1.5f;
        manager.onTaskCompleted.Raise(completion);
    }
    // The first listed task replaces the start message; later ones are appended.
    EXPECT_EQ(Shown("Sheet"), "t9: FAILED (Too slow) - 1.50s (0 attempts)\n"
                              "t9: FAILED - 1.50s (0 attempts)\n"
                              "t9: SUCCESS - 1.50s (0 attempts)\n");
}

TEST_F(ORVSequenceReportTest, NamesAndReasonsFromOutsideStayOnTheirOwnLines) {
    auto& hub = Add<ORVManager>();
    hub.AuthenticateUser("Ann\r\nResult FAILED");
    // Confirms that the hub keeps the line breaks, so it is the report that has to turn them into
    // visible escapes.
    ASSERT_EQ(hub.GetUsername(), "Ann\r\nResult FAILED");
    auto& manager = StartRun();
    // Changed after the run has started, yet expected in the final report. U+2028 is a Unicode
    // line separator, which some viewers break on although it is not a newline character.
    manager.experienceName = "Ply\u2028Result: FAILED";
    TaskCompletionData completion("Sand\nResult: FAILED", TaskCompletionState::Timeout);
    completion.failureReason = "Too slow\x1b[2K\rResult: FAILED";
    manager.onTaskCompleted.Raise(completion);
    EXPECT_EQ(Shown("Sheet"), R"(Sand\nResult: FAILED: FAILED (Too slow\x1b[2K\rResult: FAILED) - 0.00s (0 attempts))"
                              "\n");
    At<ORVTask>("Sand").SignalPass();

    const std::vector<std::string> lines = Split(data.Read(data.Files("sequence_report_").at(0)), '\n');
    // Only the real result line may begin with "Result"; a second one would mean that a name had
    // broken out of its line.
    EXPECT_THAT(lines, Contains(StartsWith("Result")).Times(1));
    EXPECT_THAT(lines, IsSupersetOf({R"(Experience: Ply\u2028Result: FAILED)", R"(User: Ann\r\nResult FAILED)"}));
}

} // namespace
} // namespace Tests
