/*
 * Checks when scenes are created, started and destroyed as loads and unloads are asked for, held,
 * cancelled or fail. Probes log their life events, and Story() gives these lines in order, mixed
 * with the "resumed" of a routine that awaits the operation. Requests take effect during a later
 * Step, so the tests compare the state before and after stepping.
 */
#include "Tests/Engine/Scene/Probe.h"

namespace Tests {
namespace {

class SceneManagerTest : public ProbeTest {
protected:
    // The waiter is made by its member initializer before this body runs. It must outlive
    // replacing loads, and its own first events are stepped through and cleared so that they stay
    // out of each test's story.
    SceneManagerTest() {
        WriteScene("Lesson", R"([{"name": "A", "components": [{"type": "Probe"}]}])");
        waiter.Object().KeepAcrossLoads();
        Step();
        ClearLog();
    }

    static Routine Await(std::shared_ptr<SceneOperation> operation) {
        co_await operation;
        LogInfo("resumed");
    }

    Probe& waiter = AddProbe("Waiter");
};

TEST_F(SceneManagerTest, AHeldLoadWaitsAndItsWaiterResumesBetweenCreationAndStart) {
    const auto load = Scenes().Load("Lesson", LoadMode::Additive);
    load->Hold();
    waiter.StartRoutine(Await(load));
    Step(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(Story(), IsEmpty());

    load->Release();
    Step();
    EXPECT_THAT(Story(), ElementsAre("A create", "A enable", "resumed", "A start"));
    EXPECT_EQ(load->LoadedScene(), Scenes().FindLoaded("Lesson.scene.json"));
}

TEST_F(SceneManagerTest, ASceneMayAskForItsOwnUnloadingFromItsOwnEvents) {
    const Ref<Scene> scene = Scenes().LoadNow(1, LoadMode::Additive);
    Scenes().SetActive(*scene);
    Probe& probe = At<Probe>("A");
    probe.onUpdate.Add(this, [&] { waiter.StartRoutine(Await(Scenes().Unload(scene))); });
    // Both calls come while the scene is already going: a second request to unload it, and a new
    // object made from a dying one. Neither may add a line to the story or disturb the first
    // request.
    probe.onDestroy.Add(this, [&] {
        Scenes().Unload(scene);
        EXPECT_NE(probe.Instantiate(waiter.Object()), nullptr);
    });
    Step();
    ClearLog();
    Step(2);
    EXPECT_THAT(Story(), ElementsAre("A disable", "A destroy", "resumed"));
    EXPECT_FALSE(scene);
    // The unloaded scene was the active one, so the test's own scene has to take over.
    EXPECT_EQ(Scenes().Active().Name(), "Test");
}

TEST_F(SceneManagerTest, AReplacingLoadComesAfterItsCallerAndSparesWhatIsKept) {
    const Ref<Probe> old = &AddProbe("Old");
    ClearLog();
    Scenes().Load(1, LoadMode::Replacing);
    EXPECT_TRUE(old);
    Step();
    EXPECT_THAT(Story(), ElementsAre("Old disable", "Old destroy", "A create", "A enable", "A start"));
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(&waiter, &At<Probe>("A")));
}

TEST_F(SceneManagerTest, UnknownCancelledAndBrokenScenesChangeNothing) {
    EXPECT_EQ(Scenes().Load("Nowhere", LoadMode::Replacing), nullptr);
    EXPECT_EQ(Scenes().Load(99, LoadMode::Replacing), nullptr);
    Scenes().Load("Lesson", LoadMode::Replacing)->Cancel();
    // The first component is valid, so a load that kept what it had built before meeting the
    // unknown type would log events of B.
    WriteScene("Broken", R"([{"name": "B", "components": [{"type": "Probe"}, {"type": "Nonsense"}]}])");
    const auto load = Scenes().Load("Broken", LoadMode::Replacing);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(Story(), ElementsAre(HasSubstr("unknown type 'Nonsense'")));
    EXPECT_EQ(Scenes().Active().Name(), "Test");
}

} // namespace
} // namespace Tests
