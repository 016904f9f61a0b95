/*
 * Times a trigger that raises its action after a delay, and checks what happens when something
 * interferes with the wait: another trigger, a custom delay, switching off, or the action calling
 * the trigger again. Each case records the moments at which the action fires and compares them
 * within one frame's length, or checks that it does not fire.
 */
#include "Runtime/UtilScripts/DelayTrigger.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::DelayTrigger;
using DelayTriggerTest = WorldTest;

TEST_F(DelayTriggerTest, ASecondTriggerRestartsTheWaitOnlyWhenForced) {
    // The default delay is 1 second. An unforced second call at 0.5 is ignored, so the action
    // fires at 1.0; a forced one starts over and fires at 0.5 + 1 = 1.5. Times count from the call
    // to Record, as the second round begins later in the same world.
    for (auto [force, firesAt] : {std::pair{false, 1.0f}, {true, 1.5f}}) {
        auto& trigger = Add<DelayTrigger>();
        auto fired = Record(trigger.action);
        trigger.Trigger();
        Advance(0.5f);
        trigger.Trigger(force);
        Advance(2.0f);
        EXPECT_THAT(fired.Times(), ElementsAre(FloatNear(firesAt, kFrame)));
    }
}

TEST_F(DelayTriggerTest, ACustomDelayReplacesThePendingWait) {
    auto& trigger = Add<DelayTrigger>();
    auto fired = Record(trigger.action);
    trigger.Trigger();
    // Needs no force to replace the wait. If both waits ran, the action would also fire at 1
    // second.
    trigger.TriggerWithCustomDelay(3);
    Advance(2);
    EXPECT_EQ(trigger.GetRemainingTime(), 1);
    Advance(2);
    EXPECT_THAT(fired.Times(), ElementsAre(FloatNear(3, kFrame)));
    EXPECT_EQ(trigger.GetRemainingTime(), 0);
}

TEST_F(DelayTriggerTest, SwitchingItOffCancelsTheActionForGood) {
    auto& trigger = Add<DelayTrigger>([](DelayTrigger& it) { it.logTriggerEvents = true; });
    auto fired = Record(trigger.action);
    trigger.Trigger();
    trigger.SetEnabled(false);
    // Switching back on must not revive the wait that was cancelled.
    trigger.SetEnabled(true);
    Advance(2);
    EXPECT_EQ(fired.Count(), 0);
    EXPECT_THAT(Logged(), ElementsAre("DelayTrigger on DelayTrigger: Starting trigger with 1 second delay",
                                      "DelayTrigger on DelayTrigger: Trigger cancelled"));
}

TEST_F(DelayTriggerTest, WiredToItselfItRepeatsAndAnImmediateTriggerResetsTheBeat) {
    LoadScene(R"([{"name": "Beat", "components": [{"type": "DelayTrigger", "delay": 0.5,
                   "action": [{"target": "Beat", "call": "DelayTrigger.Trigger"}]}]}])");
    auto& trigger = At<DelayTrigger>("Beat");
    auto fired = Record(trigger.action);
    trigger.Trigger();
    Advance(0.8f);
    // The next beat was due at 1.0. The immediate firing at 0.8 calls Trigger through the action,
    // and the new wait ends at 0.8 + 0.5 = 1.3. That unforced call would be ignored if the old
    // wait were still pending, so it has to be dropped before the action is raised.
    trigger.TriggerImmediate();
    Advance(0.6f);
    EXPECT_THAT(fired.Times(), Pointwise(FloatNear(kFrame), {0.5f, 0.8f, 1.3f}));
}

} // namespace
} // namespace Tests
