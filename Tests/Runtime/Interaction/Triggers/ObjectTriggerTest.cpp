/*
 * Drops a tagged body through a trigger volume and checks which colliders and tags count, what the
 * events carry and in which order things happen. DropThrough puts the body back above the bin and
 * lets it fall for a second, long enough to enter and leave. The last test uses no component
 * directly: it plays a scene file whose events are wired by name and reads the program's output.
 */
#include "Runtime/Interaction/Triggers/ObjectTrigger.h"

#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::ObjectTrigger;

class ObjectTriggerTest : public WorldTest {
protected:
    void SetUp() override {
        // The pliers have two colliders, so one pass through the bin can count twice. The bin's
        // own collider is left solid, which the trigger component changes with a warning.
        LoadScene(R"([
          {"name": "Bin", "components": [{"type": "BoxCollider"}, {"type": "ObjectTrigger", "triggerTags": ["Tool"]}]},
          {"name": "Pliers", "tag": "Tool", "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider", "radius": 0.05}, {"type": "BoxCollider", "size": [0.1, 0.1, 0.1]}],
           "position": [0, 1, 0]}])");
    }

    void DropThrough() {
        At("Pliers").SetPosition({0, 1, 0});
        // Speed from the previous fall would otherwise carry over, and the drops would not be
        // alike.
        At<Rigidbody>("Pliers").Stop();
        Advance(1);
    }

    ObjectTrigger& Bin() { return At<ObjectTrigger>("Bin"); }
};

TEST_F(ObjectTriggerTest, EachColliderCountsUnlessAnObjectMayCountOnlyOnceUntilItLeaves) {
    auto entered = Record(Bin().onObjectTriggered);
    auto left = Record(Bin().onObjectExited);
    DropThrough();
    EXPECT_THAT(Warnings(),
                ElementsAre("ObjectTrigger on Bin requires a trigger collider. Setting isTrigger to true."));
    EXPECT_THAT(entered.Values(), ElementsAre(&At("Pliers"), &At("Pliers")));
    EXPECT_EQ(left.Values(), entered.Values());

    Bin().allowMultipleTriggers = false;
    DropThrough();
    DropThrough();
    // The first drop counted both colliders, the next two counted once each: 2 + 1 + 1 = 4.
    // Leaving the bin between drops is what lets the object count again.
    EXPECT_EQ(entered.Count(), 4);
}

TEST_F(ObjectTriggerTest, OnlyListedTagsCountAndTheEventCarriesTheObjectsSpelling) {
    auto tags = Record(Bin().onTagTriggered);
    auto left = Record(Bin().onObjectExited);
    At("Pliers").tag = "tool";
    DropThrough();
    EXPECT_EQ(tags.Count() + left.Count(), 0);

    Bin().caseSensitive = false;
    DropThrough();
    EXPECT_THAT(tags.Values(), ElementsAre("tool", "tool"));

    // Edits of the list compare exactly even while caseSensitive is false: the empty tag and the
    // repeated "Tool" are not added, "TOOL" is, and removing "tool" matches nothing.
    for (const char* tag : {"", "Tool", "TOOL"}) Bin().AddTriggerTag(tag);
    Bin().RemoveTriggerTag("tool");
    EXPECT_THAT(Bin().triggerTags, ElementsAre("Tool", "TOOL"));
}

TEST_F(ObjectTriggerTest, ASwallowedObjectIsDeactivatedAfterTheEvents) {
    Bin().destroyTriggeringObject = Bin().logTriggerEvents = true;
    // The handler writes into the same log, which shows that it runs after the entry is logged and
    // before the object is deactivated.
    Bin().onTriggered.Add(this, [&] { LogInfo("Active: {0}", At("Pliers").IsActive()); });
    DropThrough();
    EXPECT_FALSE(At("Pliers").IsActive());
    EXPECT_THAT(Logged(LogLevel::Log), ElementsAre("ObjectTrigger on Bin: Pliers with tag 'Tool' entered trigger",
                                                   "Active: True", "ObjectTrigger on Bin: Destroying Pliers"));
}

using WiredTriggersTest = ProgramTest;

// The left volume passes on the tag itself, "Ply", which matches "ply" without regard to case; the
// right one passes a fixed "roller", since the tag there is "Tool". The roller starts between the
// volumes, so one condition of two gives 0.5 until it is moved over the right one. The delay of
// 0.5 s is then checked from both sides, at about 0.4 and 0.6 s.
TEST_F(WiredTriggersTest, ASceneFileAloneWiresVolumeLatchDelayAndTask) {
    const Outcome outcome = PlayScene(R"([
      {"name": "Bench", "components": [{"type": "BoxCollider", "size": [2, 0.04, 1]}]},
      {"name": "Left", "position": [-0.5, 0.1, 0], "scale": [0.2, 0.2, 0.2], "components": [
        {"type": "BoxCollider", "isTrigger": true},
        {"type": "ObjectTrigger", "triggerTags": ["Ply"],
         "onTagTriggered": [{"target": "Kit", "call": "CombinedObjectTrigger.SetTrue"}]}]},
      {"name": "Right", "position": [0.5, 0.1, 0], "scale": [0.2, 0.2, 0.2], "components": [
        {"type": "BoxCollider", "isTrigger": true},
        {"type": "ObjectTrigger", "triggerTags": ["Tool"],
         "onTriggered": [{"target": "Kit", "call": "CombinedObjectTrigger.SetTrue", "argument": "roller"}]}]},
      {"name": "Kit", "components": [
        {"type": "CombinedObjectTrigger", "conditionNames": ["ply", "roller"],
         "OnCompleteTrue": [{"target": "Kit", "call": "DelayTrigger.Trigger"}]},
        {"type": "DelayTrigger", "delay": 0.5, "action": [{"target": "Kit", "call": "ORVTask.SignalPass"}]},
        {"type": "ORVTask", "taskName": "Lay out the kit"}]},
      {"name": "Ply", "tag": "Ply", "position": [-0.5, 1, 0], "scale": [0.1, 0.01, 0.1],
       "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
      {"name": "Roller", "tag": "Tool", "position": [0, 1, 0], "scale": [0.1, 0.1, 0.1],
       "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}])",
                                      R"(call Kit ORVTask.StartTask
                                         wait 2
                                         call Kit CombinedObjectTrigger.GetCompletionPercentage
                                         call Roller Rigidbody.MovePosition [0.5,1,0]
                                         until 2 All conditions are now TRUE
                                         wait 0.4
                                         call Kit ORVTask.IsCompleted
                                         wait 0.2
                                         call Kit ORVTask.IsCompleted)");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.Lines("= "), ElementsAre("0.5", "false", "true"));
}

} // namespace
} // namespace Tests
