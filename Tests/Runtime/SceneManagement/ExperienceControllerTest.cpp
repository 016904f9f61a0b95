/*
 * Operates the experience selector in the school scene and reads back what its displays show,
 * along with its events and warnings. A change of player count or VR mode rebuilds the list of
 * suitable experiences and may replace the selection; starting one then hands over to a transition
 * that the tests advance, fail or cancel. The displays are checked after each change because they
 * show the selector's state to the player.
 */
#include "Runtime/SceneManagement/ExperienceController.h"

#include "Tests/Runtime/SceneManagement/School.h"

namespace Tests {
namespace {

using namespace ORV;

class ExperienceControllerTest : public SchoolTest {
protected:
    std::string Shown(const std::string& path) { return At<TextDisplay>(path).text; }

    // Bound once per test and still used after visits to other scenes, so the selector has to
    // outlive scene changes.
    ExperienceController& selector = At<ExperienceController>("Selector");
};

TEST_F(ExperienceControllerTest, ASelectionThatNoLongerSuitsGivesWayToTheFirstThatDoes) {
    auto lists = Record(selector.onCompatibleExperiencesChanged);
    EXPECT_EQ(Shown("Selector/CanStart"), "No Experience Selected");
    selector.SelectExperienceByName("Mixing");
    // Nothing has changed, so this refresh must keep the selection and raise no list event. The
    // event count at the end of the test depends on it.
    selector.RefreshCompatibleExperiences();
    EXPECT_EQ(Shown("Selector/Needs"), "1-1 players, VR Required");

    // Mixing takes one player only, so with two it drops out and Curing, the first that still
    // fits, is selected. Asking for "mix" by id then only warns and leaves Curing in place.
    selector.IncrementPlayerCount();
    selector.SelectExperienceById("mix");
    EXPECT_EQ(Shown("Selector/Name"), "Curing");
    EXPECT_THAT(Warnings(), ElementsAre("Experience with ID 'mix' not found in compatible experiences list"));

    selector.ToggleVRMode();
    EXPECT_EQ(Shown("Selector/Name"), "No Experience Selected");
    EXPECT_FALSE(selector.GetCanStartExperience());
    // Two events are expected: two experiences left after the player count rose, none after VR was
    // switched off.
    EXPECT_THAT(lists.Values(), ElementsAre(SizeIs(2), IsEmpty()));
}

TEST_F(ExperienceControllerTest, OnlyAnIdleHostWithASelectionStarts) {
    auto started = Record(selector.onTransitionStarted);
    // The refusals come in the order of the warnings below: no selection, not the host, and later
    // a second start during the first. Only the accepted start raises the event.
    selector.StartSelectedExperience();
    selector.SelectExperienceById("mix");
    selector.SetNetworkHost(false);
    EXPECT_EQ(Shown("Selector/CanStart"), "Only Host Can Start");
    selector.StartSelectedExperience();
    selector.SetNetworkHost(true);
    selector.StartSelectedExperience();
    selector.StartSelectedExperience();
    EXPECT_EQ(Shown("Selector/CanStart"), "Transition In Progress");
    EXPECT_THAT(started.Values(), ElementsAre("mix"));
    EXPECT_THAT(Warnings(), ElementsAre("No experience selected", "Only the network host can start experiences",
                                        "Transition already in progress (state=Preloading)"));
}

TEST_F(ExperienceControllerTest, AFailureShowsInRedAndACancelMakesAStartPossibleAgain) {
    selector.SelectExperienceById("lost");
    selector.StartSelectedExperience();
    // The missing scene file is noticed while the transition runs, not in the start call, so the
    // test has to advance to the error state.
    AdvanceTo(State::Error);
    EXPECT_TRUE(At("Progress").IsActive());
    EXPECT_EQ(Shown("Progress"), "Error: Failed to start loading scene: Lost.scene.json");
    EXPECT_EQ(At<TextDisplay>("Progress").color, (Color{1, 0, 0, 1}));

    selector.CancelTransition();
    EXPECT_FALSE(At("Progress").IsActive());
    // Cancelling clears the error but keeps the selection, so no new choice is needed before
    // another start.
    EXPECT_EQ(Shown("Selector/CanStart"), "Ready to Start");
}

TEST_F(ExperienceControllerTest, ItComesBackWhereItWasAfterSeveralExperiencesAndTheKeyboardDoesNot) {
    Visit("mix");
    // The selector is parked at y = -10000 during an experience. A second visit without a return
    // in between must not store that parked position as the place to come back to.
    Visit("cure");
    EXPECT_THAT(selector.Object().Position(), IsNear(Vec3{0, -10000, 0}));
    selector.ReturnToLobby();
    Step();
    EXPECT_THAT(selector.Object().Position(), IsNear(Vec3{0, 1, 2}));
    EXPECT_FALSE(At("ORV_Keyboard").IsActive());
    EXPECT_FALSE(At("Progress").IsActive());
}

} // namespace
} // namespace Tests
