/*
 * Checks the mode in which all tasks run at once and start again after they complete. The fixture
 * puts the behavior on the manager's own object beside two tasks, and a test can change settings
 * or add tasks before its first `Step()` starts them. What the user did is then read from the
 * session data, the manager's shared data and the log.
 */
#include "Runtime/Tasks/ExploreModeBehavior.h"

#include "Runtime/Reporting/ORVReporter.h"
#include "Tests/Runtime/Tasks/SequenceTest.h"

namespace Tests {
namespace {

using namespace ORV;

struct ExploreModeBehaviorTest : SequenceTest {
    ORVTask& sand = AddTask("Sand");
    ORVTask& mix = AddTask("Mix");
    ExploreModeBehavior& explore = manager.Object().AddComponent<ExploreModeBehavior>();
};

TEST_F(ExploreModeBehaviorTest, EveryTaskRunsAndFinishingReportsThoseThatStartedAgain) {
    auto& reporter = Add<ORVReporter>();
    ORVTask& cure = AddTask("Cure");
    cure.allowRetries = false;
    AddTask("Trim");
    // An inactive task is neither started nor counted, which leaves four: Sand, Mix, Cure and
    // Trim.
    AddTask("Hidden").Object().SetActive(false);
    Step();
    EXPECT_TRUE(sand.IsActive() && sand.IsEnabled());
    EXPECT_EQ(sand.GetCurrentMode(), TaskMode::Explore);

    sand.SignalPass();
    cure.SignalPass();
    mix.SignalFail("slip");
    mix.SignalFail("slip");
    Advance(2);
    // A task counts once it has started again. Mix fails twice but is listed once, and Cure allows
    // no retries and stays finished, so 2 of 4 tasks make 50 percent.
    EXPECT_THAT(explore.GetCurrentSessionData().interactedTaskNames, ElementsAre("Mix", "Sand"));
    EXPECT_EQ(explore.GetCurrentSessionData().GetCoveragePercent(), 50);

    explore.FinishedExploring();
    EXPECT_TRUE(reporter.GetExperiencePerformance("repair")->wasCompleted);
    EXPECT_NEAR(manager.GetSharedData("explore_time", 0.0f), 2, kFrame);
    EXPECT_EQ(manager.GetSharedData("explore_interactions", 0), 2);
    EXPECT_EQ(manager.GetSharedData("explore_coverage", 0.0f), 0.5f);
    EXPECT_THAT(Logged(), IsSupersetOf({"[ExploreMode] Found 4 tasks in scene", "  Tasks interacted with: 2/4"}));
    EXPECT_TRUE(manager.IsSequenceActive());
}

TEST_F(ExploreModeBehaviorTest, ARestartedTaskHasItsClockBackAndOneThatIsGoneIsSkipped) {
    sand.timeLimit = 2;
    Step();
    auto completed = Record(sand.onTaskCompleted);
    sand.SignalPass();
    mix.SignalPass();
    // Goes while its restart is still pending, so the behavior must cope with a task that no
    // longer exists.
    mix.Object().Destroy();
    Advance(3.5f);
    // The first completion is the pass at 0. The task restarts after 1 second and then runs out
    // its full limit of 2, which gives 3.
    EXPECT_THAT(completed.Times(), Pointwise(FloatNear(3 * kFrame), {0.0f, 3.0f}));

    explore.ResetAllTasks();
    EXPECT_TRUE(sand.IsActive() && sand.IsEnabled());
    EXPECT_THAT(explore.GetCurrentSessionData(), FieldsAre(0, 2, 0, IsEmpty()));
}

TEST_F(ExploreModeBehaviorTest, ItCanLeaveTheModeAndTheStartsToOthers) {
    explore.autoSetExploreMode = explore.enableAllTasksOnStart = false;
    Step();
    EXPECT_FALSE(sand.IsActive());
    EXPECT_EQ(sand.GetCurrentMode(), TaskMode::Guided);
    // When the behavior has not started the tasks itself, the first start from elsewhere already
    // counts as an interaction.
    sand.StartTask();
    EXPECT_EQ(explore.GetCurrentSessionData().tasksInteractedWith, 1);
}

TEST_F(ExploreModeBehaviorTest, AwayFromAManagerItStaysIdle) {
    explore.Destroy();
    auto& stray = Add<ExploreModeBehavior>();
    Step();
    stray.FinishedExploring();
    EXPECT_FALSE(sand.IsActive());
    // With no tasks found, the coverage must come out as 0 and not as a division by zero.
    EXPECT_EQ(stray.GetCurrentSessionData().GetCoveragePercent(), 0);
    EXPECT_THAT(Errors(), ElementsAre("[ExploreMode] No ORVSequenceManager found!"));
}

} // namespace
} // namespace Tests
