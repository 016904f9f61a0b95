/*
 * Clicks the exit of a running experience and checks how the trigger ends the run, records the
 * outcome and asks for the return to the lobby. Visit brings up the scene first, since the trigger
 * and its sequence are looked up there.
 */
#include "Runtime/SceneManagement/LobbyReturnTrigger.h"

#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Runtime/SceneManagement/School.h"

namespace Tests {
namespace {

using namespace ORV;
using LobbyReturnTriggerTest = SchoolTest;

TEST_F(LobbyReturnTriggerTest, LeavingMidwayClosesTheRecordStopsTheRunAndReturnsOnce) {
    Visit("mix");
    auto returned = Record(Transitions().onReturnedToLobby);
    Click("Exit");
    // The second click falls within the delay before the return and must only warn, so a single
    // return is recorded about 0.5 s later.
    Click("Exit");
    EXPECT_FALSE(At<ORVSequenceManager>("Sequence").IsSequenceActive());
    Advance(2);
    EXPECT_THAT(returned.Times(), ElementsAre(FloatNear(0.5f, 2 * kFrame)));
    EXPECT_THAT(Outcomes(), ElementsAre("Mix: False"));
    EXPECT_THAT(Warnings(), Contains("[LobbyReturnTrigger] Return already in progress, ignoring duplicate trigger"));
}

TEST_F(LobbyReturnTriggerTest, ItFollowsTheRunOfItsOwnSceneAndACriticalFailureIsNoCompletion) {
    Visit("mix");
    At<ORVSequenceManager>("Sequence").EndSequenceWithCriticalFailure("no gloves", "Mix");
    EXPECT_FALSE(At<LobbyReturnTrigger>("Exit").IsExperienceCompleted());
    // The new scene has its own trigger, which must follow the new run and not carry over the
    // earlier failure.
    Visit("cure");
    Click("Done");
    EXPECT_TRUE(At<LobbyReturnTrigger>("Exit").IsExperienceCompleted());
}

TEST_F(LobbyReturnTriggerTest, ARefusedReturnCanBeTriedAgain) {
    Visit("mix");
    At<LobbyReturnTrigger>("Exit").return_delay = 0;
    // Puts the transitions into a state that refuses the first click. Once that is cancelled, the
    // second click must work, so a refusal may not leave the trigger marked as returning.
    Transitions().StartTransition("unknown");
    Click("Exit");
    Transitions().CancelTransition();
    Click("Exit");
    Step();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Lobby"));
}

} // namespace
} // namespace Tests
