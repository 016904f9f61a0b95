/*
 * Checks when components are created, enabled, started, updated and destroyed, and in which order.
 * Most tests build objects from scene text or with AddProbe, advance the world, then compare Story
 * with the exact log lines expected, so an unexpected step fails as surely as a missing one.
 */
#include "Engine/Scene/Singleton.h"
#include "Tests/Engine/Scene/Probe.h"

namespace Tests {
namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, ASceneIsCreatedByExecutionOrderThenFileOrderBeforeAnythingStarts) {
    LoadScene(R"([{"name": "A", "components": [{"type": "Probe"}]},
                  {"name": "Off", "components": [{"type": "Probe", "enabled": false}]},
                  {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]},
                  {"name": "Early", "components": [{"type": "EarlyProbe"}]}])");
    // Off is created although its component is disabled, because its object is active; Hidden must
    // wait for its object. Early stands last in the text but comes first.
    EXPECT_THAT(Story(), ElementsAre("Early create", "Early enable", "A create", "A enable", "Off create"));
    Step();
    EXPECT_THAT(Story(), ElementsAre("Early start", "A start"));

    At("Hidden").SetActive(true);
    At<Probe>("Off").SetEnabled(true);
    EXPECT_THAT(Story(), ElementsAre("Hidden create", "Hidden enable", "Off enable"));
    At("A").SetActive(false);
    At("A").SetActive(true);
    Step();
    // Starts follow the order of enabling, not of the text: Hidden was enabled before Off. A
    // started earlier, so switching it off and on brings no second start.
    EXPECT_THAT(Story(), ElementsAre("A disable", "A enable", "Hidden start", "Off start"));
}

Routine SayAfterWaits(Probe* probe) {
    // Both waits end within the test's single Step: the first between update and late update, the
    // second after late update. The final Destroy is carried out in that frame too.
    co_await NextFrame();
    probe->Say("routine");
    co_await EndOfFrame();
    probe->Say("end of frame");
    probe->Object().Destroy();
}

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrder) {
    Probe& probe = AddProbe("A");
    probe.logsFrames = true;
    probe.StartRoutine(SayAfterWaits(&probe));
    ClearLog();
    world->Step(0.05f);
    EXPECT_THAT(Story(), ElementsAre("A start", "A physics", "A physics", "A update", "A routine", "A late",
                                     "A end of frame", "A disable", "A destroy"));
}

TEST_F(LifecycleTest, ADoomedComponentNeverStartsAndItsReferencesHoldUntilTheFrameEnds) {
    Probe& parent = AddProbe("Parent");
    const Ref<Probe> child = &parent.Object().NewChild("Child").AddComponent<Probe>();
    const Ref<Probe> lone = &AddProbe("Lone");
    // Runs between the parent's destroy line and the child's. The child is already disabled then,
    // but its reference must still hold.
    parent.onDestroy.Add(this, [&] { child->Say("is still there"); });
    parent.Object().Destroy();
    lone->Destroy();
    EXPECT_TRUE(child && lone);
    ClearLog();
    Step();
    EXPECT_THAT(Story(), ElementsAre("Parent disable", "Child disable", "Parent destroy", "Child is still there",
                                     "Child destroy", "Lone disable", "Lone destroy"));
    EXPECT_FALSE(child || lone);
    EXPECT_THAT(At("Lone").GetComponents<Probe>(), IsEmpty());
}

TEST_F(LifecycleTest, AnUpdateMayRemoveAndAddOthersAndMayThrow) {
    expectsExceptions = true;
    Probe& first = AddProbe("First");
    Probe& victim = AddProbe("Victim");
    Probe& last = AddProbe("Last");
    Step();
    victim.logsFrames = true;
    // Victim goes before its turn, so no update line of its own may appear, and First goes while
    // its own handler runs. New is created and enabled at once but not started in this frame. The
    // exception ends in the log, and Last is still updated.
    first.onUpdate.Add(this, [&] {
        victim.Object().DestroyNow();
        first.Object().DestroyNow();
        AddProbe("New");
        throw std::runtime_error("broken");
    });
    auto updates = Record(last.onUpdate);
    ClearLog();
    world->Step(0);
    EXPECT_THAT(Story(), ElementsAre("Victim disable", "Victim destroy", "First disable", "First destroy", "New create",
                                     "New enable", "runtime_error: broken"));
    EXPECT_EQ(updates.Count(), 1);
}

TEST_F(LifecycleTest, AComponentThatHidesItselfWhileCreatedIsNeverEnabled) {
    LoadScene(R"([{"name": "A", "components": [{"type": "Probe",
                   "onCreate": [{"target": "A", "call": "SceneObject.SetActive", "argument": false}]}],
                   "children": [{"name": "B", "components": [{"type": "Probe"}]}]}])");
    Step();
    EXPECT_THAT(Story(), ElementsAre("A create"));
}

TEST_F(LifecycleTest, LookupsSkipInactiveObjectsButNotSwitchedOffComponents) {
    Probe& hidden = AddProbe("Hidden");
    Probe& off = AddProbe("Off");
    hidden.Object().SetActive(false);
    off.SetEnabled(false);
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(&off));
    EXPECT_THAT(FindAll<Probe>(Include::Inactive), ElementsAre(&hidden, &off));
    EXPECT_EQ(FindObject("Hidden"), nullptr);
}

TEST_F(LifecycleTest, WorldPosesFollowParentsAndSurviveReparenting) {
    SceneObject& parent = NewObject("Parent", {1, 0, 0});
    SceneObject& child = parent.NewChild("Child");
    child.SetLocalPosition({0, 0, 1});
    const std::uint32_t version = child.PoseVersion();
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale({2, 2, 2});
    // The parent's turn swings the child's offset from z to x and its scale doubles it: 1 + 2 * 1
    // = 3.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_NE(child.PoseVersion(), version);

    // Refused, since child is still below parent and the link would close a loop. It has to be
    // tried before child is detached.
    parent.SetParent(&child);
    child.SetParent(nullptr);
    child.SetPosition({NAN, 0, 0});
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2, 2, 2)));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
}

class Hub final : public Singleton<Hub> {
    void OnSetUp() override { LogInfo("{0} set up", Name()); }
    void OnDuplicate(Component& kept) override { LogInfo("{0} gives way to {1}", Name(), kept.Name()); }
};

TEST_F(LifecycleTest, ASingletonIsSetUpOnceEvenIfAskedForBeforeItsCreation) {
    struct Asker final : Component {
        // Asking here sets First up before its own turn, so its line precedes this one and is not
        // repeated later.
        void OnCreate() override { LogInfo("asked {0}", Hub::Instance().Name()); }
    };
    types.Add<Asker>();
    types.Add<Hub>();
    LoadScene(R"([{"name": "Asker", "components": [{"type": "Asker"}]},
                  {"name": "First", "components": [{"type": "Hub"}]},
                  {"name": "Second", "components": [{"type": "Hub"}]}])");
    Scenes().Load("Test", LoadMode::Replacing);
    Step();
    EXPECT_THAT(Story(), ElementsAre("First set up", "asked First", "Second gives way to First"));
    EXPECT_THAT(FindAll<Hub>(), ElementsAre(&Hub::Instance()));

    Restart();
    // Existing has to be checked first: it only looks, while Instance makes a hub when there is
    // none.
    EXPECT_EQ(Hub::Existing(), nullptr);
    EXPECT_EQ(Hub::Instance().Name(), "Hub");
}

} // namespace
} // namespace Tests
