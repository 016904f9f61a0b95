/*
 * Checks which name the hub announces for each way of interacting: physical contact with a
 * trigger, a collider passed in by a call, and calls that carry names. Contacts go to the enter
 * and exit events, calls to the interaction event.
 */
#include "Runtime/SceneManagement/PlayerInteractionForwarder.h"

#include "Runtime/Session/ORVManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using PlayerInteractionForwarderTest = WorldTest;

TEST_F(PlayerInteractionForwarderTest, CallsAndContactsReachTheHubUnderTheirNames) {
    LoadScene(R"([
        {"name": "Zone", "components": [{"type": "PlayerInteractionForwarder"},
                                        {"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Cup", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true},
                                       {"type": "ORVTask", "taskName": "Pour"}]}])");
    auto named = Record(ORVManager::Instance().onPlayerInteraction);
    auto entered = Record(ORVManager::Instance().onPlayerTriggerEnter);
    auto left = Record(ORVManager::Instance().onPlayerTriggerExit);
    // Both objects stand at the origin, so they overlap as soon as physics runs; moving the cup to
    // x = 5 later ends the contact.
    Advance(0.1f);
    EXPECT_THAT(entered.Values(), ElementsAre("Cup"));
    At("Cup").SetPosition({5, 0, 0});
    Advance(0.1f);
    EXPECT_THAT(left.Values(), ElementsAre("Cup"));

    auto& forwarder = At<PlayerInteractionForwarder>("Zone");
    // Seven calls give six names. A collider whose object has a task gives the task's name
    // ("Pour"), one without gives the object's ("Zone"), and null gives nothing. An empty
    // interaction id falls back to the task's name ("Stir"), while "Lap" replaces it.
    forwarder.TriggerInteractionWithCollider(&At<Collider>("Cup"));
    forwarder.TriggerInteractionWithCollider(&At<Collider>("Zone"));
    forwarder.TriggerInteractionWithCollider(nullptr);
    forwarder.InteractWithTask("Stir", "");
    forwarder.InteractWithTask("Stir", "Lap");
    forwarder.OnObjectGrabbed("Cup");
    forwarder.OnObjectPlaced("Cup", "Scale");
    EXPECT_THAT(named.Values(), ElementsAre("Pour", "Zone", "Stir", "Lap", "Grab_Cup", "Place_Cup_on_Scale"));
}

} // namespace
} // namespace Tests
