/*
 * Follows a value from a slider, a text field or a direct call through the interactable to a task,
 * and the task's answer back. AddInput wires each input to the fixture's one slider, field and
 * task, whatever its source, and the task accepts 40 ± 2. Time matters as much as the value: the
 * cases step frames to see the displays refresh, submissions keep apart and the task succeed after
 * a wait.
 */
#include "Runtime/Tasks/ValueInteractable.h"

#include "Engine/Core/Text.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

struct ValueInteractableTest : WorldTest {
    ValueInteractable& AddInput(ValueSourceType source, bool continuous) {
        return Add<ValueInteractable>([&](ValueInteractable& it) {
            it.sourceType = source;
            it.continuousSubmission = continuous;
            it.minValue = 10;
            it.valueSlider = &slider;
            it.valueInputField = &field;
            it.valueDisplay = &Add<TextDisplay>();
            it.feedbackDisplay = &Add<TextDisplay>();
            it.targetTask = &task;
        });
    }

    /// Whatever the decimal sign of the machine that runs the tests.
    static std::string WithPoints(const std::string& text) { return ReplaceAll(text, ",", "."); }

    Slider& slider = Add<Slider>();
    InputField& field = Add<InputField>();
    ORVTask& task = Add<ORVTask>([](ORVTask& it) {
        it.completionMode = TaskCompletionMode::ValueCheck;
        it.targetValue = 40;
        it.tolerance = 2;
        it.requiredInteractions = {{"value_submission", ""}};
    });
};

TEST_F(ValueInteractableTest, ASliderShowsItsDistanceFromTheTargetEveryFrame) {
    auto& input = AddInput(ValueSourceType::Slider, false);
    auto inRange = Record(input.onShowInRange);
    auto outOfRange = Record(input.onShowOutOfRange);
    // Half way between the minimum of 10 and the maximum of 100 is 10 + 0.5 * 90 = 55, which is 15
    // away from the target of 40.
    slider.DragTo(0.5f);
    EXPECT_FALSE(input.IsValueInRange());
    Step(2);
    EXPECT_EQ(WithPoints(input.valueDisplay->text), "Value: 55.00");
    EXPECT_EQ(WithPoints(input.feedbackDisplay->text), "Target: 40.0 ± 2.0 (off by 15.0)");

    task.targetValue = 60;
    task.StartTask();
    // 62 lies exactly on the edge of 60 ± 2 and counts as in range. The value holds over the next
    // frames although the source is the slider.
    input.SetValue(62);
    Step(3);
    EXPECT_EQ(WithPoints(input.feedbackDisplay->text), "Target: 60.0 ± 2.0 ✓");
    // Two frames were stepped out of range and three in range: the events are raised in each
    // frame, not just on a change.
    EXPECT_EQ(outOfRange.Count(), 2);
    EXPECT_EQ(inRange.Count(), 3);
}

TEST_F(ValueInteractableTest, TypedTextCountsOnlyAsAFiniteNumberAndIsSubmittedWhenTheEditEnds) {
    auto& input = AddInput(ValueSourceType::InputField, false);
    auto submitted = Record(input.onValueSubmitted);
    Advance(1);
    field.Focus();
    // 250 is cut to the maximum of 100. After 41, each text is refused and leaves the value alone;
    // 1e99 is refused because it is too large for a float.
    for (auto [text, value] :
         {std::pair{"250", 100}, {"41", 41}, {"4x", 41}, {"NaN", 41}, {"inf", 41}, {"∞", 41}, {"1e99", 41}}) {
        field.SetText(text);
        Step();
        EXPECT_EQ(input.GetCurrentValue(), value) << text;
    }
    field.EndEdit();
    Advance(1);
    // Resetting the task takes the input back to its minimum, which goes out as a submission of
    // its own and is written into the field.
    task.ResetTask();
    EXPECT_THAT(submitted.Values(), ElementsAre(41, 10));
    EXPECT_EQ(WithPoints(field.GetText()), "10.00");
}

TEST_F(ValueInteractableTest, ContinuousSubmissionKeepsTheTaskWaitingUntilItIsSwitchedOff) {
    auto& input = AddInput(ValueSourceType::External, true);
    auto submitted = Record(input.onValueStabilized);
    auto interactions = Record(task.onInteractionCompleted);
    auto succeeded = Record(input.onSubmissionSuccess);
    task.StartTask();
    input.SetValue(41);
    Advance(3);
    EXPECT_TRUE(task.IsActive());
    // 14 to 30 submissions in 3 seconds allow a spacing of 0.1 to about 0.21 seconds. The value
    // has been right all along, yet the task stays active while they go on.
    EXPECT_THAT(submitted.Values(), AllOf(Each(41), SizeIs(AllOf(Ge(14), Le(30)))));
    EXPECT_EQ(interactions.Count(), submitted.Count());

    input.SetContinuousSubmission(false);
    // The value is not set again, so the task succeeds on the one it already has.
    Advance(2.1f);
    EXPECT_EQ(succeeded.Count(), 1);
}

TEST_F(ValueInteractableTest, SubmissionsKeepTheirDistanceEvenFromTheStartAndAFailureIsPassedOn) {
    auto& input = AddInput(ValueSourceType::External, false);
    auto submitted = Record(input.onValueSubmitted);
    auto failed = Record(input.onSubmissionError);
    task.StartTask();
    input.SetValue(20);
    Advance(0.05f);
    // 20 must have gone out before 30 replaces it, so the first submission needs no waiting time.
    // After that, the change to 30 and the explicit call below ask for 30 twice within a short
    // time, and one submission results.
    input.SetValue(30);
    Advance(0.1f);
    input.SubmitCurrentValue();
    task.SignalFail("end");
    EXPECT_THAT(submitted.Values(), ElementsAre(20, 30));
    EXPECT_EQ(failed.Count(), 1);
}

} // namespace
} // namespace Tests
