/*
 * Checks the small records that tasks are described and tracked with: metrics, mode settings,
 * interaction requirements, parallel groups and checkpoints. Each case builds the record directly
 * and feeds it values or completions from a table. The expected result is compared after each row,
 * so a wrong intermediate state shows up as well as a wrong end. Just the checkpoint case needs
 * the world's clock to move.
 */
#include <array>

#include "Runtime/Tasks/CheckpointState.h"
#include "Runtime/Tasks/InteractionRequirement.h"
#include "Runtime/Tasks/ParallelTaskGroup.h"
#include "Runtime/Tasks/TaskMetric.h"
#include "Runtime/Tasks/TaskModeSettings.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using TaskRecordsTest = WorldTest;

// The target is 10 and the tolerance 0.5, so 9.5 and 10.5 are the outermost values accepted. All
// the numbers have exact binary forms, which keeps rounding from deciding the edge cases.
TEST_F(TaskRecordsTest, AMetricAtItsToleranceIsWithinIt) {
    TaskMetric metric("mass", 10, 0.5f, true);
    for (auto [value, within] : {std::pair{10.5f, true}, {9.5f, true}, {10.75f, false}, {9.25f, false}}) {
        metric.currentValue = value;
        EXPECT_EQ(metric.IsWithinTolerance(), within) << value;
    }
}

TEST_F(TaskRecordsTest, EachModeHasItsOwnDefaultSettings) {
    using S = TaskModeSettings;
    // Each row names one switch through a member pointer. The array is indexed by the mode's
    // number, so its columns must stay in the order of the enumerators 0 to 3.
    const std::vector<std::tuple<const char*, bool S::*, std::array<bool, 4>>> switches{
        // In Guided, Evaluation, Explore and Practice.
        {"showInstructions", &S::showInstructions, {true, false, false, true}},
        {"showHints", &S::showHints, {true, false, true, true}},
        {"showProgress", &S::showProgress, {true, false, true, true}},
        {"allowRetry", &S::allowRetry, {true, false, true, true}},
        {"showTimer", &S::showTimer, {false, true, false, false}},
        {"enableSkip", &S::enableSkip, {false, false, true, true}},
        {"showObjectHighlight", &S::showObjectHighlight, {true, false, true, true}},
        {"isRequired", &S::isRequired, {true, true, false, false}}};
    for (const auto& [name, field, byMode] : switches) {
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(S::GetDefaultSettings(TaskMode{mode}).*field, byMode[mode])
                << name << " in " << EnumName(TaskMode{mode});
        // 7 is no defined mode, and the result must then equal a default-made settings object.
        EXPECT_EQ(S::GetDefaultSettings(TaskMode{7}).*field, S{}.*field) << name << " in an unknown mode";
    }
    for (const int mode : {0, 1, 2, 3, 7}) {
        const S it = S::GetDefaultSettings(TaskMode{mode});
        EXPECT_EQ(it.timeLimit, TaskMode{mode} == TaskMode::Evaluation ? 300 : 0) << mode;
        EXPECT_EQ(it.instructions.empty(), mode == 7) << mode;
    }
}

TEST_F(TaskRecordsTest, ARequirementsProgressStaysBetweenNothingAndAll) {
    InteractionRequirement stir("stir", "", 2, false);
    EXPECT_EQ(stir.displayName, "stir");
    // Two interactions are needed, so progress goes 1/2, then 2/2. The third would give 3/2 and is
    // held at 1.
    for (auto [progress, satisfied] : {std::pair{0.5f, false}, {1.0f, true}, {1.0f, true}}) {
        stir.Increment();
        EXPECT_EQ(stir.GetProgress(), progress);
        EXPECT_EQ(stir.IsSatisfied(), satisfied);
    }
    EXPECT_TRUE(InteractionRequirement("a", "A", 2, true).IsSatisfied());
    // With nothing required, progress is 1 rather than the result of a division by zero.
    EXPECT_EQ(InteractionRequirement("a", "A", 0, false).GetProgress(), 1);
}

TEST_F(TaskRecordsTest, AGroupCompletesByItsGateMode) {
    using enum GateMode;
    // Each string holds one digit per report below, 1 meaning completed. A skipped b does not
    // count, so AnyRequired is met by a's first success. CountRequired is met when a succeeds a
    // second time, so repeats count there. AllRequired waits until b succeeds as well, for which
    // SuccessWithError is enough.
    for (auto [mode, expected] :
         {std::pair{AnyRequired, "0111"}, {CountRequired, "0011"}, {AllRequired, "0001"}, {WeightedScore, "0000"}}) {
        ParallelTaskGroup group("group", {"a", "b"}, mode, 0);
        std::string actual;
        for (auto [id, ending] : {std::pair{"b", TaskCompletionState::Skipped},
                                  {"a", TaskCompletionState::Success},
                                  {"a", TaskCompletionState::Success},
                                  {"b", TaskCompletionState::SuccessWithError}}) {
            group.AddTaskCompletion(id, ending);
            actual += group.IsCompleted() ? '1' : '0';
        }
        EXPECT_EQ(actual, expected) << EnumName(mode);
    }
}

TEST_F(TaskRecordsTest, ACheckpointIsNamedAndStampedWhenMade) {
    // Moves the clock off zero, so that a timestamp left at its initial value could not pass.
    Advance(2);
    const CheckpointState named("cured");
    EXPECT_EQ(named.checkpointName, "cured");
    EXPECT_NEAR(named.timestamp, 2, kFrame);
    EXPECT_EQ(named.saveTime, DateTime::Now());
    EXPECT_THAT(CheckpointState().checkpointId, SizeIs(36));
}

} // namespace
} // namespace Tests
