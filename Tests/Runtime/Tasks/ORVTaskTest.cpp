/*
 * Drives one ORVTask through starts, signals and simulated time, then compares what its events
 * recorded with the expected outcomes. A test first sets the task's public fields, then calls
 * StartTask, then signals or advances the clock, because a task only reacts while it is active.
 * The completion recorder is shared by the tests and gathers a report for each run, so the order
 * of its values is the order in which the runs ended. Progress, state, retry and mode events are
 * recorded where a test needs them.
 */
#include "Runtime/Tasks/ORVTask.h"

#include <cmath>

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using enum TaskCompletionState;

// Member order matters here: reports is initialized from task.onTaskCompleted, so task has to be
// declared first. The recorder is thus in place before a test body can start the task.
struct ORVTaskTest : WorldTest {
    ORVTask& task = Add<ORVTask>();
    Recording<TaskCompletionData> reports{task.onTaskCompleted};
};

// Matches state and reason together. Leaving out the reason demands an empty one, so a report with
// unexpected failure text does not slip through.
Matcher<TaskCompletionData> Reports(TaskCompletionState state, const std::string& reason = "") {
    return AllOf(Field(&TaskCompletionData::completionState, state), Field(&TaskCompletionData::failureReason, reason));
}

TEST_F(ORVTaskTest, SignalsCountOnlyBetweenTheStartAndTheOneCompletion) {
    // This pass comes before the start and must leave no report. The second that follows must not
    // count either: completionTime is expected to be 2, not 3.
    task.SignalPass();
    Advance(1);
    task.StartTask();
    // Starting an active task is refused with a log line and does not use up an attempt, so
    // attemptCount stays 1.
    task.StartTask();
    Advance(2);
    task.SignalPassWithError("too much resin");
    // The run has already ended with the line above, so neither this pass nor the failure after it
    // may add a report.
    task.SignalPass();
    task.SignalFail("end");
    task.ResetTask();

    ASSERT_THAT(reports.Values(), ElementsAre(Reports(SuccessWithError)));
    const TaskCompletionData& report = reports.Values()[0];
    EXPECT_THAT(report.taskId, SizeIs(36));
    EXPECT_EQ(report.attemptCount, 1);
    EXPECT_NEAR(report.completionTime, 2, kFrame);
    EXPECT_EQ(report.data.Find("error_data")->ToText(), "too much resin");
    // The reset emptied the task's own data, yet the report checked just above still holds the
    // error text, so a report must not depend on the task's live data.
    EXPECT_FALSE(task.GetTaskData("error_data").HasValue());
    EXPECT_THAT(Logged(), ElementsAre("Task Task (" + task.taskId + ") is already active."));
}

// The final types are compared as whole words without regard to case: "END" ends the task, while
// "ending" merely starts like a final type and yields FailureWithRetry.
TEST_F(ORVTaskTest, OnlyThreeFailureTypesAreFinal) {
    // With retries off each failure produces a report at once, instead of quietly beginning
    // another attempt.
    task.allowRetries = false;
    for (auto [type, outcome] :
         {std::pair{"END", Failure}, {"terminal", Failure}, {"Sequence_End", Failure}, {"ending", FailureWithRetry}}) {
        task.StartTask();
        task.SignalFail(type);
        EXPECT_THAT(reports.Values().back(), Reports(outcome, type));
    }
}

// Attempts are counted across starts. With a budget of 3, slips one and two are retried and the
// third is final. The reset gives nothing back, so after the next start a single failure is
// already over the limit.
TEST_F(ORVTaskTest, TheRetryBudgetCoversTheTasksWholeLife) {
    task.maxRetryAttempts = 3;
    auto retries = Record(task.onRetryAttempt);
    auto starts = Record(task.onTaskStarted);
    task.StartTask();
    for (int i = 0; i < 3; ++i) task.SignalFail("slip");
    task.ResetTask();
    task.StartTask();
    task.SignalFail("again");

    EXPECT_THAT(retries.Values(), ElementsAre(1, 2));
    // One start by hand, two by the retries and one after the reset make 4.
    EXPECT_EQ(starts.Count(), 4);
    ASSERT_THAT(reports.Values(), ElementsAre(Reports(Failure, "Max retries exceeded (3): slip"),
                                              Reports(Failure, "Max retries exceeded (3): again")));
    EXPECT_EQ(reports.Values()[0].attemptCount, 3);
}

// The first attempt fails after 6 seconds and the retry begins at once. The timeout still comes at
// 10, four seconds into the retry, rather than at 16.
TEST_F(ORVTaskTest, ARetryDoesNotRestartTheTimeLimit) {
    task.timeLimit = 10;
    task.StartTask();
    Advance(6);
    task.SignalFail("slip");
    Advance(6);
    EXPECT_THAT(reports.Values(), ElementsAre(Reports(Timeout, "Time limit exceeded")));
    EXPECT_THAT(reports.Times(), ElementsAre(FloatNear(10, 2 * kFrame)));
}

// The first value is submitted at time 0 and judged at 2, so a submission time of zero must not be
// taken for "nothing submitted". The second run starts at 3 and its value changes at 4, which
// restarts the wait and moves the verdict to 6. Only the last value is judged: 10.05 is within
// tolerance of 10, 10.5 is not.
TEST_F(ORVTaskTest, AValueIsCheckedOnceItHasStoodStillEvenIfSubmittedAtTimeZero) {
    task.completionMode = TaskCompletionMode::ValueCheck;
    task.targetValue = 10;
    task.metrics = {TaskMetric("submitted_value", 10, 1, true)};
    task.StartTask();
    task.SubmitValue(10.05f);
    Advance(3);

    task.StartTask();
    task.SubmitValue(10);
    Advance(1);
    task.SubmitValue(10.5f);
    Advance(3);
    EXPECT_THAT(reports.Values(), ElementsAre(Reports(Success), Reports(SuccessWithError, "Value outside tolerance")));
    EXPECT_THAT(reports.Times(), Pointwise(FloatNear(2 * kFrame), {2.0f, 6.0f}));
    EXPECT_EQ(task.metrics[0].currentValue, 10.5f);
}

TEST_F(ORVTaskTest, OtherModesCheckAValueOnlyWhenThereIsNoWait) {
    task.StartTask();
    task.SubmitValue(0);
    Advance(3);
    EXPECT_TRUE(task.IsActive());
    // Without a waiting time the value is judged during SubmitValue itself, whatever the
    // completion mode.
    task.stabilizationTime = 0;
    // Comparisons with NaN are false, so the tolerance test must be phrased in a way that puts NaN
    // outside.
    task.SubmitValue(NAN);
    EXPECT_THAT(reports.Values(), ElementsAre(Reports(SuccessWithError, "Value outside tolerance")));
}

TEST_F(ORVTaskTest, InteractionsCountInOrderAndCompleteTheTask) {
    task.completionMode = TaskCompletionMode::Interaction;
    task.requiredInteractions = {{"pour", ""}, {"stir", "", 2}};
    task.requireInteractionOrder = true;
    auto progress = Record(task.onProgressUpdated);
    task.StartTask();
    for (const char* id : {"stir", "taste", "pour", "stir", "stir"}) task.SignalInteraction(id);
    // Progress counts finished interactions, not signals. Pour finishes one of two (0.5), the
    // first stir is one of its two repeats (still 0.5), and the second stir finishes the rest (1).
    // The early "stir" and the unknown "taste" raise no progress.
    EXPECT_THAT(progress.Values(), ElementsAre(0.5f, 0.5f, 1));
    EXPECT_THAT(reports.Values(), ElementsAre(Reports(Success)));
    EXPECT_THAT(Warnings(), ElementsAre("Wrong interaction order in Task. Expected index 0, got 1",
                                        "Unknown interaction 'taste' in task Task"));
}

TEST_F(ORVTaskTest, OneInteractionCanBeEnoughButOnlyInInteractionMode) {
    task.requiredInteractions = {{"pour", ""}, {"stir", ""}};
    task.requireAllInteractions = false;
    auto progress = Record(task.onProgressUpdated);
    task.StartTask();
    task.SignalInteraction("pour");
    EXPECT_TRUE(task.IsActive());

    // Retries are on by default, so this failure leaves the task active in a new attempt and no
    // further StartTask is needed.
    task.SignalFail("slip");
    task.completionMode = TaskCompletionMode::Interaction;
    task.SignalInteraction("stir");
    EXPECT_TRUE(task.IsCompleted());
    // The last value is one finished interaction of two: the pour signalled before the slip adds
    // nothing to the new attempt.
    EXPECT_THAT(progress.Values(), ElementsAre(0, 0.5f));
}

TEST_F(ORVTaskTest, TheModeDecidesWhatGuidanceShows) {
    task.instructionsText = &Add<TextDisplay>();
    // The empty slot checks that a missing hint object is skipped and the one after it is still
    // switched.
    task.hintObjects = {nullptr, &NewObject()};
    task.guidedSettings.instructions = "Sand the ply";
    task.exploreSettings.instructions = "Look around";
    task.evaluationSettings = TaskModeSettings::GetDefaultSettings(TaskMode::Evaluation);
    auto modes = Record(task.onModeChanged);
    task.StartTask();
    // Evaluation hides the text without replacing it, which is why "Look around" remains from
    // Explore. Practice shows the guided instructions.
    for (auto [mode, text, shown] : {std::tuple{TaskMode::Guided, "Sand the ply", true},
                                     {TaskMode::Explore, "Look around", true},
                                     {TaskMode::Evaluation, "Look around", false},
                                     {TaskMode::Practice, "Sand the ply", true}}) {
        task.SetMode(mode);
        EXPECT_EQ(task.instructionsText->text, text);
        EXPECT_EQ(task.instructionsText->Object().IsActive(), shown);
        EXPECT_EQ(task.hintObjects[1]->IsActive(), shown);
    }
    // Four modes are set but three changes are recorded, because the task is already in Guided
    // mode when the loop begins.
    EXPECT_EQ(modes.Count(), 3);
}

TEST_F(ORVTaskTest, EachOutcomeHasItsStateTextAndIndicator) {
    task.completionIndicator = &NewObject();
    task.failureIndicator = &NewObject();
    task.timeLimit = 1;
    auto states = Record(task.onStateChanged);
    // Restarts the same task for each ending, so an indicator left on by the previous outcome
    // would show up in the next result. The last call, with an ending that does nothing, checks
    // that a start alone clears the indicator left by the timeout.
    const auto shownAfter = [&](const std::function<void()>& ending) {
        task.StartTask();
        ending();
        return std::tuple(states.Values().back(), task.completionIndicator->IsActive(),
                          task.failureIndicator->IsActive());
    };
    EXPECT_THAT(shownAfter([&] { task.SignalPass(); }), FieldsAre("Completed Successfully", true, false));
    EXPECT_THAT(shownAfter([&] { task.SignalFail("end"); }), FieldsAre("Failed: end", false, true));
    EXPECT_THAT(shownAfter([&] { task.SignalPassWithError({}); }), FieldsAre("Completed with Errors", false, false));
    EXPECT_THAT(shownAfter([&] { Advance(2); }), FieldsAre("Timed Out", false, true));
    EXPECT_THAT(shownAfter([] {}), FieldsAre("Started", false, false));
}

} // namespace
} // namespace Tests
