/*
 * Checks the components that make one task depend on another. A tracker beside a task writes a
 * flag such as "Gloves_completed" into the sequence manager's shared data when the task succeeds,
 * and a guard beside a later task looks for that flag. The validator lets signals reach its task
 * and then fails the attempt, whereas the blocker receives the signals itself and passes them on
 * only if the flags are there. A test therefore has to let the sequence start the tasks before it
 * signals them, and the order of gloves and mix signals decides the result.
 */
#include "Runtime/Tasks/Prerequisites/ORVAutoPrerequisiteValidator.h"
#include "Runtime/Tasks/Prerequisites/ORVInteractionBlocker.h"
#include "Runtime/Tasks/Prerequisites/ORVTaskCompletionTracker.h"
#include "Tests/Runtime/Tasks/SequenceTest.h"

namespace Tests {
namespace {

using namespace ORV;

/// An assessment in which both tasks run at once, although the gloves should come first.
struct PrerequisitesTest : SequenceTest {
    // Member initializers run before this body, so both tasks already exist when they are
    // configured and connected. Only Mix leads to the end node, which keeps the run going after
    // Gloves completes.
    PrerequisitesTest() {
        manager.defaultTaskMode = TaskMode::Evaluation;
        mix.completionMode = TaskCompletionMode::Interaction;
        // Pour is needed twice, so one accepted signal leaves Mix active and a test can look at it
        // between the two.
        mix.requiredInteractions = {{"pour", "", 2}};
        Connect({"start", "Gloves"});
        Connect({"start", "Mix", "end"});
    }

    // Works for either guard type because both offer the same three fields. They are filled in the
    // callback that AddComponent receives, and the frame stepped afterwards gets the sequence and
    // the guard running before a test sends signals.
    template <class Guard>
    Guard& GuardTheMix() {
        auto& guard = mix.Object().AddComponent<Guard>([&](Guard& it) {
            it.prerequisiteTaskNames = {"Gloves"};
            it.warningIndicator = &warning;
            it.blockedAudioClip = std::make_shared<AudioClip>("buzz", 1);
        });
        Step();
        return guard;
    }

    ORVTask& gloves = AddTask("Gloves");
    ORVTask& mix = AddTask("Mix");
    ORVTaskCompletionTracker& tracker = gloves.Object().AddComponent<ORVTaskCompletionTracker>();
    SceneObject& warning = NewObject("Warning");
};

TEST_F(PrerequisitesTest, TheTrackerFlagsOnlyTheSuccessesItIsAskedTo) {
    auto tracked = Record(tracker.onCompletionTracked);
    Step();
    // By default a success with errors does not count, so nothing at all is written to the shared
    // data.
    gloves.SignalPassWithError({});
    EXPECT_TRUE(manager.GetAllSharedData().empty());

    tracker.requirePerfectSuccess = false;
    gloves.StartTask();
    Advance(1);
    gloves.SignalPassWithError({});
    gloves.StartTask();
    // A failure after a tracked success must leave the flag and its details alone. The state
    // therefore stays SuccessWithError, and the attempt count stays at 2, the start by the
    // sequence plus the first one by hand.
    gloves.SignalFail("end");
    EXPECT_TRUE(tracker.IsMarkedCompleted());
    EXPECT_EQ(manager.GetSharedData<std::string>("Gloves_completion_state", ""), "SuccessWithError");
    EXPECT_NEAR(manager.GetSharedData("Gloves_completion_time", 0.0f), 1, kFrame);
    EXPECT_EQ(manager.GetSharedData("Gloves_attempt_count", 0), 2);

    tracker.ManuallyMarkIncomplete();
    EXPECT_FALSE(tracker.IsMarkedCompleted());
    // Taking the mark back raises no event, so the one tracked success is all that was recorded.
    EXPECT_THAT(tracked.Values(), ElementsAre("Gloves_completed"));
}

// The custom key replaces "Mix_completed", but the attempt count keeps its key built from the task
// name. A guard that looks for "Mix_completed" would not find this flag.
TEST_F(PrerequisitesTest, ACustomKeyRenamesTheFlagAlone) {
    mix.Object().AddComponent<ORVTaskCompletionTracker>([](ORVTaskCompletionTracker& it) {
        it.customTrackingKey = "mixed";
        it.trackCompletionState = it.trackCompletionTime = false;
    });
    Step();
    mix.SignalPass();
    EXPECT_THAT(manager.GetAllSharedData().Keys(), ElementsAre("mixed", "Mix_attempt_count"));
}

// The manager in the loaded scene sits on an inactive object and must be found all the same. The
// fixture's manager belongs to another scene, and its empty data shows that the flag did not go
// there.
TEST_F(PrerequisitesTest, ATrackerServesItsOwnScenesManagerEvenIfThatIsSwitchedOnLater) {
    LoadScene(R"([{"name": "Mask", "components": [{"type": "ORVTask", "taskName": "Mask"},
                                                  {"type": "ORVTaskCompletionTracker"}]},
                  {"name": "Next", "active": false, "components": [{"type": "ORVSequenceManager"}]}])");
    At<ORVTaskCompletionTracker>("Mask").ManuallyMarkCompleted();
    EXPECT_TRUE(At<ORVSequenceManager>("Next").GetSharedData("Mask_completed", false));
    EXPECT_TRUE(manager.GetAllSharedData().empty());
}

TEST_F(PrerequisitesTest, WithoutATaskOrAManagerTheySwitchThemselvesOff) {
    auto& taskless = Add<ORVInteractionBlocker>();
    taskless.SignalInteractionIfAllowed("pour");
    // The manager has to be gone immediately, because the components added next look for one as
    // they start.
    manager.Object().DestroyNow();
    auto& validator = mix.Object().AddComponent<ORVAutoPrerequisiteValidator>();
    auto& lonely = mix.Object().AddComponent<ORVTaskCompletionTracker>();
    // Marking by hand without a manager has nowhere to store the flag, so the tracker must not
    // claim to be completed, and the call adds no log line.
    lonely.ManuallyMarkCompleted();

    EXPECT_FALSE(taskless.IsEnabled() || validator.IsEnabled() || lonely.IsEnabled() || lonely.IsMarkedCompleted());
    EXPECT_THAT(Logged(), ElementsAre("ORVInteractionBlocker on ORVInteractionBlocker cannot find ORVTask component!",
                                      "Cannot find ORVSequenceManager for prerequisite checking!",
                                      "Cannot find ORVSequenceManager - completion tracking will not work!"));
}

TEST_F(PrerequisitesTest, AViolationRaisesTheAlarmAndEndsTheRunAtTheNextCompletion) {
    auto& validator = GuardTheMix<ORVAutoPrerequisiteValidator>();
    validator.prerequisiteTaskNames = {"Gloves", "Mask", "Apron"};
    validator.warningDisplayDuration = 1;
    manager.SetSharedData("Mask_completed", true);
    // A flag counts only as a boolean true. The integer 1 leaves Apron on the missing list, while
    // Mask is satisfied.
    manager.SetSharedData("Apron_completed", 1);
    auto violations = Record(validator.onViolationDetected);
    auto errors = Record(manager.onSequenceError);
    EXPECT_FALSE(warning.IsActive());

    mix.SignalInteraction("pour");
    EXPECT_THAT(violations.Values(),
                ElementsAre("You must complete PPE requirements before proceeding. (Missing: Gloves, Apron)"));
    // Mix may retry, so the violation costs an attempt but does not complete the task. That is why
    // the sequence is still active below.
    EXPECT_EQ(mix.GetAttemptCount(), 2);
    EXPECT_TRUE(warning.IsActive());
    EXPECT_TRUE(At<AudioSource>("Mix").IsPlaying());
    Advance(1.1f);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_TRUE(manager.IsSequenceActive());

    // The manager acts on a recorded critical failure when a task completes. Even this success of
    // another task ends the run, and the blame stays with Mix.
    gloves.SignalPass();
    EXPECT_THAT(errors.Values(), ElementsAre("Critical failure: prerequisite_not_met: Gloves, Apron"));
    EXPECT_EQ(manager.GetCriticalFailureDetails()->task, "Mix");
}

// The first pour is a violation and opens a new attempt. The second pour finds the gloves flag and
// settles the check for that attempt, so removing the flag afterwards does not stop the third pour
// from completing Mix. A manual validation ignores the settled result and reads the flags again,
// hence the final false.
TEST_F(PrerequisitesTest, TheValidatorChecksEachAttemptOnce) {
    auto& validator = GuardTheMix<ORVAutoPrerequisiteValidator>();
    validator.triggerCriticalFailure = false;
    auto verified = Record(validator.onPrerequisitesVerified);
    mix.SignalInteraction("pour");
    EXPECT_FALSE(validator.HavePrerequisitesPassed());
    gloves.SignalPass();
    mix.SignalInteraction("pour");
    tracker.ManuallyMarkIncomplete();
    mix.SignalInteraction("pour");

    EXPECT_TRUE(validator.HavePrerequisitesPassed());
    EXPECT_EQ(verified.Count(), 1);
    EXPECT_THAT(CompletedNames(), ElementsAre("Gloves", "Mix"));
    validator.ManuallyValidate();
    EXPECT_FALSE(validator.HavePrerequisitesPassed());
}

// Three frames without a value give no violation, three with a value give one each, and the three
// after the run has ended give none, which adds up to 3. The gloves failure is the completion at
// which the pending critical failure ends the run.
TEST_F(PrerequisitesTest, AValueSubmittedTooEarlyIsAViolationEachFrameUntilTheRunEnds) {
    mix.completionMode = TaskCompletionMode::ValueCheck;
    auto violations = Record(GuardTheMix<ORVAutoPrerequisiteValidator>().onViolationDetected);
    Step(3);
    mix.SubmitValue(1);
    Step(3);
    gloves.SignalFail("end");
    Step(3);
    EXPECT_EQ(violations.Count(), 3);
}

// Both guards sit on Mix and Gloves is never done, yet two pours complete the task. The validator
// does not even announce a successful check, because outside Evaluation it does not check at all.
TEST_F(PrerequisitesTest, OutsideAnAssessmentTheGuardsLetEverythingThroughInSilence) {
    manager.defaultTaskMode = TaskMode::Practice;
    auto verified = Record(mix.Object().AddComponent<ORVAutoPrerequisiteValidator>().onPrerequisitesVerified);
    mix.GetComponent<ORVAutoPrerequisiteValidator>()->prerequisiteTaskNames = {"Gloves"};
    auto& blocker = GuardTheMix<ORVInteractionBlocker>();
    blocker.SignalInteractionIfAllowed("pour");
    blocker.SignalInteractionIfAllowed("pour");
    EXPECT_THAT(CompletedNames(), ElementsAre("Mix"));
    EXPECT_EQ(verified.Count(), 0);
}

// Once blocked, the guard stays shut although Gloves has been completed since, and the second
// refusal raises no further event. The zero count and the absent value show that nothing reached
// the task, and the attempt count of 1 that a lenient refusal costs no attempt.
TEST_F(PrerequisitesTest, ALenientBlockerWithholdsSignalsUntilItIsArmedAgain) {
    auto& blocker = GuardTheMix<ORVInteractionBlocker>();
    blocker.triggerCriticalFailure = false;
    auto blocked = Record(blocker.onInteractionBlocked);
    blocker.SignalInteractionIfAllowed("pour");
    gloves.SignalPass();
    blocker.SubmitValueIfAllowed(4);
    EXPECT_EQ(blocked.Count(), 1);
    EXPECT_EQ(mix.requiredInteractions[0].currentCount, 0);
    EXPECT_FALSE(mix.GetTaskData("submitted_value").HasValue());
    EXPECT_EQ(mix.GetAttemptCount(), 1);

    // Arming the guard again hides the warning and makes it read the flags afresh, so the same
    // value now goes through.
    blocker.ResetPrerequisiteCheck();
    EXPECT_FALSE(warning.IsActive());
    blocker.SubmitValueIfAllowed(4);
    EXPECT_EQ(mix.GetTaskData("submitted_value").Or(0.0f), 4);
}

// Each refused signal fails the task once. With two attempts the first refusal is retried and the
// run goes on; the second is final, and that completion lets the manager end the run. The pours
// themselves are never counted as interactions.
TEST_F(PrerequisitesTest, AStrictBlockerSpendsTheTasksAttemptsAndSoEndsTheRun) {
    mix.maxRetryAttempts = 2;
    auto& blocker = GuardTheMix<ORVInteractionBlocker>();
    auto counted = Record(mix.onInteractionCompleted);
    blocker.SignalInteractionIfAllowed("pour");
    EXPECT_TRUE(manager.IsSequenceActive());
    blocker.SignalInteractionIfAllowed("pour");
    EXPECT_FALSE(manager.IsSequenceActive());
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(manager.GetSharedData("critical_failure_message").ToText(), blocker.blockedInteractionMessage);
}

} // namespace
} // namespace Tests
