/*
 * Steps a proximity trigger against an object tagged MainCamera and checks when it fires, what it
 * signals to its task and how often.
 */
#include "Runtime/Interaction/Triggers/ProximityTrigger.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::ORVTask;
using ORV::ProximityTrigger;
using ProximityTriggerTest = WorldTest;

TEST_F(ProximityTriggerTest, ItWaitsForItsTargetAndPassesTheTaskStrictlyInsideTheThreshold) {
    auto& glasses = Add<ProximityTrigger>();
    glasses.distanceThreshold = 0.25f;
    glasses.task = &Add<ORVTask>();
    glasses.task->StartTask();
    Step(2);
    // The head comes late, so the trigger must get through frames without a target. At exactly
    // 0.25 the distance is not below the threshold, hence no pass.
    SceneObject& head = NewObject("Head", {0, 0.25f, 0});
    head.tag = "MainCamera";
    Step();
    EXPECT_FALSE(glasses.task->IsCompleted());

    head.SetPosition({0, 0.24f, 0});
    Step();
    EXPECT_TRUE(glasses.task->IsCompleted());
    EXPECT_FALSE(glasses.Object().IsActive());
}

TEST_F(ProximityTriggerTest, ItSignalsItsInteractionOnceUntilResetOrEveryFrameIfAsked) {
    NewObject("Head").tag = "MainCamera";
    auto& task = Add<ORVTask>([](ORVTask& it) {
        for (const char* id : {"GLASSES", "GLOVES"}) it.requiredInteractions.emplace_back().interactionId = id;
    });
    task.StartTask();
    auto& glasses = Add<ProximityTrigger>();
    glasses.task = &task;
    glasses.interactionId = "GLASSES";
    // Otherwise the first firing would deactivate the object, and later frames would have nothing
    // to count.
    glasses.disableOnTrigger = false;
    auto interactions = Record(task.onInteractionCompleted);
    auto fired = Record(glasses.onProximityTriggered);
    Step(3);
    EXPECT_THAT(interactions.Values(), ElementsAre("GLASSES"));
    EXPECT_FALSE(task.IsCompleted());
    glasses.ResetTrigger();
    Step(3);
    // One firing before the reset and one after make 2; the next three frames add 3.
    EXPECT_EQ(fired.Count(), 2);
    glasses.triggerOnce = false;
    Step(3);
    EXPECT_EQ(fired.Count(), 5);
}

} // namespace
} // namespace Tests
