/*
 * Runs scene transitions in simulated time and checks what is loaded, shown and announced after
 * each, including those that are refused, cancelled or broken off by an error. Most tests start a
 * transition, step to a chosen state or progress value, interfere there, and then let
 * ExpectUndisturbedIn confirm that the world has settled. A scene name in brackets means loaded
 * but switched off, which is how the lobby waits behind a lesson.
 */
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Runtime/SceneManagement/School.h"

namespace Tests {
namespace {

using namespace ORV;

class SceneTransitionManagerTest : public SchoolTest {
protected:
    Overlay& Fade() { return At<Overlay>("Transitions/TransitionFadeCanvas"); }

    void ExpectUndisturbedIn(const std::vector<std::string>& scenes) {
        // Six seconds exceed the longest transition here, about 3.5, so anything left running has
        // time to finish and show itself.
        Advance(6);
        EXPECT_EQ(Transitions().GetCurrentState(), State::Idle);
        EXPECT_EQ(LoadedScenes(), scenes);
        EXPECT_EQ(Fade().alpha, 0);
        EXPECT_FALSE(Fade().blocksInput);
    }
};

TEST_F(SceneTransitionManagerTest, ATransitionReportsItsStepsBehindTheFadeAndOnlyTheHostWaits) {
    std::vector<float> steps;
    Transitions().onTransitionProgress.Add(this, [&](const std::shared_ptr<TransitionProgress>& progress) {
        steps.push_back(progress->progressPercent);
        // Holds for every report including the last, so the scenes are swapped only while the
        // screen is fully covered.
        EXPECT_EQ(Fade().alpha, 1);
    });
    auto completed = Record(Transitions().onTransitionCompleted);

    Transitions().StartTransition("mix");
    Advance(0.5f);
    // The fade takes one second, so it is half done after 0.5; the tolerance is two frames.
    EXPECT_NEAR(Fade().alpha, 0.5f, 2 * kFrame);
    EXPECT_TRUE(Fade().blocksInput);
    EXPECT_FALSE(Transitions().StartTransition("cure"));
    EXPECT_FALSE(Transitions().ReturnToLobby());
    ExpectUndisturbedIn({"(Lobby)", "Mix"});
    // The exchange empties the list, so the second transition is compared on its own. That one is
    // started with false and lacks the steps 0.6 and 0.7.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre(0.1f, 0.1f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 1));
    EXPECT_TRUE(At("Exit").IsActive()) << "roots that were authored inactive are switched on too";

    Transitions().StartTransition("cure", false);
    ExpectUndisturbedIn({"(Lobby)", "Cure"});
    EXPECT_THAT(steps, ElementsAre(0.1f, 0.1f, 0.5f, 0.8f, 0.9f, 0.95f, 1));
    EXPECT_THAT(completed.Values(), ElementsAre("mix", "cure"));
    // Times count from the recorder's creation. The first transition ends at 3.5; the second
    // starts at 0.5 + 6 = 6.5 and takes 1.5, two seconds less because it does not wait.
    EXPECT_THAT(completed.Times(), Pointwise(FloatNear(0.1f), {3.5f, 6.5f + 1.5f}));
    EXPECT_EQ(Scenes().Active().Name(), "Cure");
    EXPECT_EQ(ORVManager::Instance().GetActiveSequenceManager()->experienceId, "Cure");
    EXPECT_THAT(Logged(), Contains("Unloaded previous experience scene: Mix"));
}

TEST_F(SceneTransitionManagerTest, StartingTheCurrentExperienceAgainLeavesOneCopyWhoseRunWorks) {
    Visit("mix");
    Visit("mix");
    ExpectUndisturbedIn({"(Lobby)", "Mix"});
    Click("Done");
    // The first copy's run was cut short and stays recorded as not completed; the click has to
    // reach the second copy.
    EXPECT_THAT(Outcomes(), ElementsAre("Mix: False", "Mix: True"));
}

TEST_F(SceneTransitionManagerTest, ACancelAtAnyStepBeforeActivationLeavesNothingBehind) {
    float cancelAt = 0;
    Transitions().onTransitionStarted.Add(this, [&] {
        // Zero stands for the start event, which comes before any progress report; the other
        // values are matched against the reports.
        if (cancelAt == 0) Transitions().CancelTransition();
    });
    Transitions().onTransitionProgress.Add(this, [&](const std::shared_ptr<TransitionProgress>& progress) {
        if (progress->progressPercent == cancelAt) Transitions().CancelTransition();
    });
    for (const bool fades : {true, false}) {
        // 0.7 is the last value at which a cancel still takes effect. 0.1 is reported twice, and
        // the cancel comes at the first.
        for (const float step : {0.0f, 0.1f, 0.5f, 0.6f, 0.7f}) {
            SCOPED_TRACE(Format("at {0}, fading: {1}", step, fades));
            cancelAt = step;
            Transitions().useFadeTransition = fades;
            Transitions().StartTransition("mix");
            ExpectUndisturbedIn({"Lobby"});
            EXPECT_EQ(Transitions().GetCurrentProgress()->statusMessage, "Ready");
        }
    }
}

TEST_F(SceneTransitionManagerTest, ACancelIsIgnoredOnceTheScenesAreBeingSwapped) {
    Visit("mix");
    Transitions().StartTransition("cure");
    for (const State reached : {State::Activating, State::Cleaning}) {
        AdvanceTo(reached);
        Transitions().CancelTransition();
        EXPECT_EQ(Transitions().GetCurrentState(), reached);
    }
    ExpectUndisturbedIn({"(Lobby)", "Cure"});

    // With nothing running, a cancel must leave the loaded scenes alone.
    Transitions().CancelTransition();
    ExpectUndisturbedIn({"(Lobby)", "Cure"});
}

TEST_F(SceneTransitionManagerTest, AFailureRefusesEverythingUntilACancel) {
    content.Write("Cure.scene.json", "broken");
    auto failed = Record(Transitions().onTransitionFailed);
    // Each id fails at a later point: "unknown" is not in the catalogue, "lost" is listed but has
    // no scene file, and the file of "cure" was overwritten above, so its load begins but yields
    // no scene.
    for (const char* id : {"unknown", "lost", "cure"}) {
        Transitions().StartTransition(id);
        AdvanceTo(State::Error);
        EXPECT_FALSE(Transitions().StartTransition("mix"));
        EXPECT_FALSE(Transitions().ReturnToLobby());
        Transitions().CancelTransition();
        ExpectUndisturbedIn({"Lobby"});
    }
    // One message for each failure: the starts refused in the error state announce nothing.
    EXPECT_THAT(failed.Values(),
                ElementsAre("Experience with ID 'unknown' not found", "Failed to start loading scene: Lost.scene.json",
                            "Could not find loaded scene for experience: Curing"));
}

TEST_F(SceneTransitionManagerTest, CancellingAFailureAfterTheSwapBringsThePreviousSceneBack) {
    Visit("mix");
    Transitions().StartTransition("cure");
    AdvanceTo(State::Activating);
    // The error arrives during the swap, when a cancel alone would be ignored. It moves the
    // manager to a state in which the cancel undoes the swap, so "Mix" must still be there to
    // return to.
    Transitions().OnClientError("7", "gone");
    Advance(1);
    Transitions().CancelTransition();
    ExpectUndisturbedIn({"(Lobby)", "Mix"});
    EXPECT_EQ(Scenes().Active().Name(), "Mix");
}

TEST_F(SceneTransitionManagerTest, NothingElseBeginsWhileAReturnIsUnloading) {
    Visit("mix");
    // The warnings are compared as a whole list, so those of the visit must not be among them.
    ClearLog();
    auto returned = Record(Transitions().onReturnedToLobby);
    auto started = Record(Transitions().onTransitionStarted);
    EXPECT_TRUE(Transitions().ReturnToLobby());
    EXPECT_FALSE(Transitions().ReturnToLobby());
    EXPECT_FALSE(Transitions().StartTransition("cure"));
    EXPECT_THAT(Warnings(), ElementsAre("Cannot return to lobby: a return is already in progress",
                                        "Cannot start transition to cure: a return to the lobby is in progress"));
    ExpectUndisturbedIn({"Lobby"});
    EXPECT_EQ(returned.Count(), 1);
    EXPECT_EQ(started.Count(), 0);
    EXPECT_EQ(Transitions().GetCurrentExperience(), nullptr);
    EXPECT_EQ(ORVManager::Instance().GetActiveSequenceManager(), nullptr);
}

TEST_F(SceneTransitionManagerTest, ALobbyThatIsNotLoadedIsReachedAsAnExperience) {
    Scenes().Unload(Scenes().FindLoaded("Lobby"));
    Step();
    auto completed = Record(Transitions().onTransitionCompleted);
    Transitions().ReturnToLobby();
    ExpectUndisturbedIn({"Lobby"});
    Visit("mix");
    // No "(Lobby)" here: a lobby reached as an experience is unloaded like any other when the next
    // one starts, and not kept switched off.
    ExpectUndisturbedIn({"Mix"});
    EXPECT_THAT(completed.Values(), ElementsAre("lobby", "mix"));
}

TEST_F(SceneTransitionManagerTest, TheCleanUpSparesTheListedObjects) {
    Visit("mix");
    // The null entry has to be passed over without ending the clean-up or sparing anything else.
    Transitions().persistentObjects = {nullptr, &At("Exit")};
    Transitions().CleanupNonPersistentObjects();
    Step();
    EXPECT_THAT(Scenes().Active().Roots(), ElementsAre(&At("Exit")));
}

} // namespace
} // namespace Tests
