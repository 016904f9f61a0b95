/*
 * Covers three components that connect scenes to events: an indexed list of events, key bindings,
 * and a scene changer. Listeners record what is raised, and the counts and order are compared with
 * what the calls or frames should give. The demanding parts are an event that clears its own list
 * while it is raised, and loads that fail or finish a step later.
 */
#include "Runtime/Interaction/Triggers/KeyEventManager.h"
#include "Runtime/UtilScripts/EventInvoker.h"
#include "Runtime/UtilScripts/SceneChanger.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using SceneWiringTest = WorldTest;

TEST_F(SceneWiringTest, AnEventListWrapsAroundAndSurvivesBeingClearedByItsOwnListener) {
    auto& invoker = Add<ORV::EventInvoker>();
    // The list is still empty, which gives the odd range of 0 to -1 in the warning.
    invoker.InvokeFirstEvent();
    std::vector<int> raised;
    for (int i = 0; i < 3; ++i) {
        invoker.AddNewEvent();
        invoker.events[i]->Add(this, [&raised, i] { raised.push_back(i); });
    }
    // Going back from the start wraps to event 2, and going on from there wraps to event 0.
    invoker.InvokePreviousEvent();
    invoker.InvokeNextEvent();
    invoker.InvokeLastEvent();
    invoker.RemoveEvent(1);
    // Event 2 was raised last. Removing index 1 moves it down by one, and the remembered index has
    // to follow.
    EXPECT_EQ(invoker.GetLastInvokedIndex(), 1);

    invoker.events[0].reset();
    // The clearing happens while this event is being raised from inside InvokeAllEvents. Both the
    // event and the loop over the list have to survive that.
    invoker.events[1]->Add(&invoker, &ORV::EventInvoker::ClearAllEvents);
    invoker.InvokeAllEvents();
    EXPECT_THAT(raised, ElementsAre(2, 0, 2, 2));
    EXPECT_THAT(Warnings(), ElementsAre("EventInvoker: Cannot invoke event at index 0. Valid range is 0 to -1",
                                        "EventInvoker: Event at index 0 is null"));
}

TEST_F(SceneWiringTest, AKeyRaisesItsEventOnThePressOrInEveryHeldFrame) {
    LoadScene(R"([{"name": "Keys", "components": [{"type": "KeyEventManager",
        "keyboardEvents": [{"keycode": "Space"}, {"keycode": "Space", "triggerOnPress": false}]}]}])");
    auto& bindings = At<KeyEventManager>("Keys").keyboardEvents;
    auto pressed = Record(bindings[0].keyEvent);
    auto held = Record(bindings[1].keyEvent);
    auto released = Record(bindings[1].keyReleaseEvent);
    // Three frames down, then three up. The first binding fires once on the press, the second in
    // each of the three held frames, and its release event fires once.
    for (bool down : {true, false}) {
        Use<Keys>().Set(KeyCode::Space, down);
        Step(3);
    }
    EXPECT_THAT((std::array{pressed.Count(), held.Count(), released.Count()}), ElementsAre(1, 3, 1));
}

TEST_F(SceneWiringTest, OnlyASceneThatLoadsIsAnnouncedAsComplete) {
    WriteScene("Next", "[]");
    WriteScene("Broken", R"([{"name": "Thing", "components": [{"type": "Nonsense"}]}])");
    for (bool async : {false, true}) {
        auto& changer = Add<ORV::SceneChanger>();
        // The changer has to outlive the replaced scene to announce the result, and its recorders
        // have to stay connected.
        changer.Object().KeepAcrossLoads();
        changer.useAsyncLoading = async;
        auto started = Record(changer.onSceneChangeStart);
        auto completed = Record(changer.onSceneChangeComplete);
        auto failed = Record(changer.onSceneChangeFailed);

        changer.LoadPreviousScene();
        // The two scenes written above join one that is already there, so valid indexes end at 2.
        changer.LoadScene(3);
        changer.LoadSceneByName("Nowhere");
        changer.LoadSceneByName("Broken");
        // Gives an asynchronous load time to fail, so that the next one is not refused as
        // overlapping.
        Step();
        EXPECT_THAT(failed.Values(),
                    ElementsAre("No previous scene available", "Invalid scene index: 3. Total scenes in build: 3",
                                StartsWith("Failed to load scene 'Nowhere': "),
                                StartsWith("Failed to load scene 'Broken': ")));

        changer.LoadNextScene();
        // A synchronous load is complete when the call returns, an asynchronous one after the next
        // step.
        EXPECT_EQ(completed.Count(), async ? 0 : 1);
        if (async) changer.LoadScene(0); // Refused: one is under way.
        Step();
        EXPECT_EQ(changer.GetCurrentSceneName(), "Next");
        EXPECT_THAT(completed.Values(), ElementsAre("Next"));
        EXPECT_EQ(started.Values().front(), -1);
        // Back to the first scene, so that the second round again has no previous scene and finds
        // "Next" as the following one.
        Scenes().LoadNow(0, LoadMode::Replacing);
    }
}

} // namespace
} // namespace Tests
