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

TEST_F(TaskRecordsTest, AMetricAtItsToleranceIsWithinIt) {
    TaskMetric metric("mass", 10, 0.5f, true);
    for (auto [value, within] : {std::pair{10.5f, true}, {9.5f, true}, {10.75f, false}, {9.25f, false}}) {
        metric.currentValue = value;
        EXPECT_EQ(metric.IsWithinTolerance(), within) << value;
    }
}

TEST_F(TaskRecordsTest, EachModeHasItsOwnDefaultSettings) {
    using enum TaskMode;
    for (auto [mode, flags] : {std::pair{Guided, "11110011"},
                               {Evaluation, "00001001"},
                               {Explore, "01110110"},
                               {Practice, "11110110"},
                               {TaskMode{7}, "11110011"}}) {
        const auto it = TaskModeSettings::GetDefaultSettings(mode);
        std::string actual;
        for (bool flag : {it.showInstructions, it.showHints, it.showProgress, it.allowRetry, it.showTimer,
                          it.enableSkip, it.showObjectHighlight, it.isRequired})
            actual += flag ? '1' : '0';
        EXPECT_EQ(actual, flags) << EnumName(mode);
        EXPECT_EQ(it.timeLimit, mode == Evaluation ? 300 : 0);
        EXPECT_EQ(it.instructions.empty(), mode == TaskMode{7});
    }
}

TEST_F(TaskRecordsTest, ARequirementsProgressStaysBetweenNothingAndAll) {
    InteractionRequirement stir("stir", "", 2, false);
    EXPECT_EQ(stir.displayName, "stir");
    for (auto [progress, satisfied] : {std::pair{0.5f, false}, {1.0f, true}, {1.0f, true}}) {
        stir.Increment();
        EXPECT_EQ(stir.GetProgress(), progress);
        EXPECT_EQ(stir.IsSatisfied(), satisfied);
    }
    EXPECT_TRUE(InteractionRequirement("a", "A", 2, true).IsSatisfied());
    EXPECT_EQ(InteractionRequirement("a", "A", 0, false).GetProgress(), 1);
}

TEST_F(TaskRecordsTest, AGroupCompletesByItsGateMode) {
    using enum GateMode;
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
    Advance(2);
    const CheckpointState named("cured");
    EXPECT_EQ(named.checkpointName, "cured");
    EXPECT_NEAR(named.timestamp, 2, kFrame);
    EXPECT_EQ(named.saveTime, DateTime::Now());
    EXPECT_THAT(CheckpointState().checkpointId, SizeIs(36));
}

} // namespace
} // namespace Tests
