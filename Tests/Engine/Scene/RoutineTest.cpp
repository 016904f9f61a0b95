/*
 * Checks how coroutines started on a component wait, nest, end and hand back results while the
 * test moves the clock. A test starts one of the small routines below with StartRoutine, passes
 * time with Step or Advance, then reads the handle or the log. The log lines show which routines
 * resumed and in what order, so a missing line means that a routine ended at a wait.
 */
#include "Engine/Scene/Tween.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class Worker final : public Component {
public:
    Routine Wait(float seconds) {
        co_await Seconds(seconds);
        LogInfo("{0} waited", Name());
    }

    Routine WaitFor(Routine inner) {
        co_await inner;
        LogInfo("{0} went on", Name());
    }

    Routine Do(std::function<void()> work) {
        // This wait lets StartRoutine return before work runs, so a test can store the handle that
        // work then stops.
        co_await NextFrame();
        work();
        // The text is fixed and does not use Name(), since work may have destroyed this component
        // by now.
        LogInfo("ran on");
        co_await Wait(0);
    }

    // Not a coroutine itself: it pairs the routine with the text that the routine will fill, and
    // both sides share ownership of that text.
    RoutineWithResult<std::string> Fetch(float seconds) {
        auto result = std::make_shared<std::string>();
        return {Leave(seconds, result), result};
    }

    Routine Leave(float seconds, std::shared_ptr<std::string> result) {
        co_await Seconds(seconds);
        *result = Format("{0} after {1}", Name(), seconds);
    }

    Routine Receive(float seconds) {
        const std::string got = co_await Fetch(seconds);
        LogInfo("got {0}", got);
    }

    Routine ManyThatNeverWait() {
        const auto nothing = [](float) {};
        for (int i = 0; i < 200'000; ++i) co_await Tween(0, nothing);
        LogInfo("done");
    }
};

using RoutineTest = WorldTest;

TEST_F(RoutineTest, WaitsLastTheirTimeAndAtLeastAFrame) {
    // A frame lasts 1/90 s, so a wait of 1 s still runs after 89 steps and is over at the 90th.
    // Zero, negative and NaN waits last one frame.
    for (const auto& [seconds, frames] : {std::pair{1.0f, 90}, {0.0f, 1}, {-5.0f, 1}, {NAN, 1}}) {
        auto& worker = Add<Worker>();
        const RoutineHandle wait = worker.StartRoutine(worker.Wait(seconds));
        Step(frames - 1);
        EXPECT_TRUE(wait.IsRunning()) << seconds;
        Step();
        EXPECT_FALSE(wait.IsRunning()) << seconds;
        wait.Stop();
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCallsAndSwitchingOffEndsNeither) {
    auto& hidden = NewObject("Hidden").AddComponent<Worker>();
    auto& off = NewObject("Off").AddComponent<Worker>();
    auto& destroyed = NewObject("Destroyed").AddComponent<Worker>();
    for (Worker* worker : {&hidden, &off, &destroyed}) {
        worker->StartRoutine(worker->Wait(1));
        worker->CallAfter(2, [worker] { LogInfo("{0} called", worker->Name()); });
    }
    // This ends the routine for good, and switching the object on again does not revive it. The
    // delayed call survives.
    hidden.Object().SetActive(false);
    hidden.Object().SetActive(true);
    off.SetEnabled(false);
    destroyed.Destroy();
    Advance(3);
    EXPECT_THAT(Logged(), ElementsAre("Off waited", "Hidden called", "Off called"));
    EXPECT_EQ(world->scheduler.Count(), 0);
}

TEST_F(RoutineTest, StoppingOneStopsTheRoutineItWaitsFor) {
    auto& worker = Add<Worker>();
    worker.StartRoutine(worker.WaitFor(worker.Wait(1))).Stop();
    // Had the Stop above left the inner routine running, "Worker waited" would be logged twice.
    worker.StartRoutine(worker.WaitFor(worker.Wait(1)));
    Advance(2);
    EXPECT_THAT(Logged(), ElementsAre("Worker waited", "Worker went on"));
}

TEST_F(RoutineTest, AMemberRoutineNeverResumesAfterItsComponentHasGone) {
    auto& starter = Add<Worker>();
    auto& member = Add<Worker>();
    const RoutineHandle wait = starter.StartRoutine(starter.WaitFor(member.Wait(1)));
    member.Object().Destroy();
    Advance(2);
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(RoutineTest, AWaiterReceivesTheResultThatItsRoutineLeft) {
    auto& worker = Add<Worker>();
    for (const float seconds : {1.0f, 0.5f}) worker.StartRoutine(worker.Receive(seconds));
    Advance(2);
    EXPECT_THAT(Logged(), ElementsAre("got Worker after 0.5", "got Worker after 1"));
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnlyToItsNextWait) {
    RoutineHandle self;
    Worker* worker = nullptr;
    // The ways capture by reference, so each acts on the worker and handle of its own round.
    const std::function<void()> ways[] = {[&] { self.Stop(); }, [&] { worker->Object().SetActive(false); },
                                          [&] { worker->Object().DestroyNow(); }};
    for (const auto& way : ways) {
        worker = &Add<Worker>();
        self = worker->StartRoutine(worker->Do(way));
        Step(5);
    }
    EXPECT_THAT(Logged(), ElementsAre("ran on", "ran on", "ran on"));
    EXPECT_EQ(world->scheduler.Count(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsWaiterButNotARepeatingCall) {
    expectsExceptions = true;
    const auto fail = [] { throw std::runtime_error("broken"); };
    auto& worker = Add<Worker>();
    worker.StartRoutine(worker.WaitFor(worker.Do(fail)));
    worker.CallEvery(0.1f, 0.025f, fail);
    Advance(1.11f);
    // The routine gives one line. The repeating call gives 41: one at 0.1 s and 40 more at steps
    // of 0.025 s, the last at 1.1 s. A step is 2.25 frames, so rounding each up to 3 would give
    // fewer.
    EXPECT_THAT(Logged(), AllOf(SizeIs(1 + 41), Each("runtime_error: broken")));
}

TEST_F(RoutineTest, NestedRoutinesThatFinishAtOnceDoNotGrowTheStack) {
    auto& worker = Add<Worker>();
    worker.StartRoutine(worker.ManyThatNeverWait());
    // No Step comes first: all 200,000 awaits must finish inside StartRoutine.
    EXPECT_THAT(Logged(), ElementsAre("done"));
}

TEST_F(RoutineTest, WaitsFollowScaledTime) {
    auto& worker = Add<Worker>();
    const RoutineHandle wait = worker.StartRoutine(worker.Wait(1));
    world->clock.scale = 0.5f;
    // At half speed 1.9 s count as 0.95 s, short of the wait; 0.2 s more bring it to 1.05 s.
    Advance(1.9f);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_NEAR(Time::Unscaled(), 1.9f, 1e-3);
    Advance(0.2f);
    EXPECT_FALSE(wait.IsRunning());
}

} // namespace
} // namespace Tests
