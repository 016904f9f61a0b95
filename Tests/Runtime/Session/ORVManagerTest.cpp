/*
 * Tests the hub on its own, without the school project: signing in and out, the player count, the
 * register of sequence managers, queued interactions and the hub's own creation. Time is
 * simulated, so the delays after a refused name and for a queued interaction are checked by
 * advancing the clock. Recorders are made just before the action they watch, and their times count
 * from there.
 */
#include "Runtime/Session/ORVManager.h"

#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using enum AuthenticationState;

class ORVManagerTest : public WorldTest {
protected:
    /// It registers in the next frame.
    ORVSequenceManager& AddSequence(const std::string& id) {
        // The id is set in the callback, so that the manager already has it when it registers.
        auto& manager = Add<ORVSequenceManager>([&](ORVSequenceManager& it) { it.experienceId = id; });
        manager.Object().name = id;
        return manager;
    }

    ORVManager& hub = Add<ORVManager>();
};

TEST_F(ORVManagerTest, ARefusedNameSaysWhyAndKeepsThePreviousStudent) {
    // Spaces around a name are trimmed, so this student is "Al". The same holds for " A " below,
    // which counts as one character.
    hub.AuthenticateUser("  Al  ");
    const std::string id = hub.GetSessionId();
    EXPECT_THAT(id, MatchesRegex("session_20250304_101112_[0-9a-f]{8}"));
    EXPECT_EQ(hub.FindUsernameProblem("Mary-Jo van_2"), std::nullopt);

    // The third name has 21 letters, one over the limit; the last is refused for its dot.
    for (const auto& [name, message] : {std::pair{" \t", "Username cannot be empty"},
                                        {" A ", "Username must be at least 2 characters"},
                                        {"abcdefghijklmnopqrstu", "Username cannot exceed 20 characters"},
                                        {"J. Doe", "Username contains invalid characters"}}) {
        auto failed = Record(hub.onAuthenticationFailed);
        auto states = Record(hub.onAuthenticationStateChanged);
        EXPECT_EQ(hub.FindUsernameProblem(name), message);
        hub.AuthenticateUser(name);
        // While the refusal is showing there is no current session. The previous student and
        // session id are back once it has passed, as the end of the test checks.
        EXPECT_EQ(hub.GetCurrentSession(), nullptr);
        Advance(3);
        EXPECT_THAT(failed.Values(), ElementsAre(message));
        EXPECT_THAT(states.Values(), ElementsAre(Authenticating, Error, NotAuthenticated));
        // The error state lasts two seconds before the hub falls back.
        EXPECT_NEAR(states.Times().back(), 2, kFrame);
    }
    EXPECT_EQ(hub.GetUsername(), "Al");
    EXPECT_EQ(hub.GetSessionId(), id);
}

TEST_F(ORVManagerTest, ASignInRightAfterAFailureStaysSignedInUntilTheLogout) {
    auto ended = Record(hub.onSessionEnded);
    hub.AuthenticateUser("?");
    // The refused name has a return to NotAuthenticated due in two seconds. This sign-in must call
    // it off, and advancing by three seconds would reveal it if it still came.
    hub.AuthenticateUser("Ana");
    AddSequence("a");
    Advance(3);
    EXPECT_TRUE(hub.IsReadyForExperiences());

    auto states = Record(hub.onAuthenticationStateChanged);
    hub.LogoutUser();
    EXPECT_EQ(ended.Values().at(0)->username, "Ana");
    EXPECT_THAT(states.Values(), ElementsAre(NotAuthenticated));
    EXPECT_EQ(hub.GetUsername(), "");
    EXPECT_EQ(hub.GetActiveSequenceManager(), nullptr);
}

TEST_F(ORVManagerTest, ThePlayerCountIsClampedAndOnlyChangesAreAnnounced) {
    auto counts = Record(hub.onPlayerCountChanged);
    for (const int count : {0, 9, 4, -1}) hub.SetPlayerCount(count);
    // The count starts at 1 and is kept from 1 to 4: 0 becomes 1, no change; 9 becomes 4,
    // announced; 4 is no change; -1 becomes 1, announced.
    EXPECT_THAT(counts.Values(), ElementsAre(4, 1));
}

TEST_F(ORVManagerTest, TheNextManagerTakesOverWhenTheActiveOneGoes) {
    // The second pass gives both managers the same id, so neither may push the other out of the
    // register.
    for (const char* secondId : {"b", "a"}) {
        SCOPED_TRACE(secondId);
        auto& first = AddSequence("a");
        auto& second = AddSequence(secondId);
        Step();
        EXPECT_EQ(hub.GetActiveSequenceManager(), &first);

        auto active = Record(hub.onActiveSequenceManagerChanged);
        // The id changes after registration, so removal cannot rely on looking up the manager's
        // present id.
        first.experienceId = "renamed";
        first.Object().DestroyNow();
        // The loss is announced first, as null, and then the successor.
        EXPECT_THAT(active.Values(), ElementsAre(nullptr, &second));
        second.Object().DestroyNow();
        EXPECT_THAT(hub.GetAllSequenceManagers().Keys(), IsEmpty());
    }
}

TEST_F(ORVManagerTest, AnInteractionWaitsFiveSecondsForAManager) {
    hub.TriggerPlayerInteraction("early");
    Advance(0.3f);
    hub.TriggerPlayerInteraction("late");
    // "early" has now waited 0.3 + 4.8 = 5.1 seconds and is dropped, while "late" has waited 4.8
    // and is still in the queue when the manager registers.
    Advance(4.8f);
    AddSequence("a");
    Advance(1);
    EXPECT_THAT(Logged(), IsSupersetOf({"Queued interaction 'early' timed out - no sequence manager available",
                                        "Delivered queued interaction 'late' to sequence manager: a"}));
}

TEST_F(ORVManagerTest, AHubAskedForBeforeItsCreationIsSetUpOnceAndADuplicateGoes) {
    struct Asker : Component {
        void OnCreate() override { ORVManager::Instance(); }
    };
    // The new world no longer holds the fixture's hub, so that reference must not be used from
    // here on.
    Restart();
    ClearLog();
    SceneObject& services = NewObject();
    // Under an inactive parent the components are not created yet. Switching it on later creates
    // them in the order of the children, so "Asker" asks for the hub before "First" has had its
    // own turn.
    services.SetActive(false);
    services.NewChild("Asker").AddComponent<Asker>();
    auto& first = services.NewChild("First").AddComponent<ORVManager>();
    services.NewChild("Second").AddComponent<ORVManager>();
    services.SetActive(true);
    Step();
    EXPECT_THAT(FindAll<ORVManager>(), ElementsAre(&first));
    // A single initialisation line shows that "First" was not set up a second time when its turn
    // came.
    EXPECT_THAT(Logged(), ElementsAre("ORVManager initialized with enhanced sequence manager support",
                                      "Duplicate ORVManager found. Destroying duplicate.",
                                      "No ModuleTransitionController found. Single experience mode only."));
}

} // namespace
} // namespace Tests
