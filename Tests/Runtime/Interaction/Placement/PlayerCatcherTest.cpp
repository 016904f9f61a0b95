/*
 * Sends bodies with different names into a catcher, as a trigger and as a solid volume, and checks
 * where each one ends.
 */
#include "Runtime/Interaction/Placement/PlayerCatcher.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using PlayerCatcherTest = WorldTest;

TEST_F(PlayerCatcherTest, ANumberedBodyIsStoppedAndSentHomeIfItHasOne) {
    auto& net = Add<PlayerCatcher>();
    auto& volume = net.Object().AddComponent<BoxCollider>();
    net.transforms = {&NewObject("First", {5, 0, 0}), &NewObject("Second", {9, 0, 0})};

    // Tool1 goes to index 1 and Tool10 to index 0. Tool2 has no entry, so it stops on contact at y
    // = 0.5 + 0.5 = 1. Tool has no number and passes through to 2 - 4 * 1 = -2.
    const std::tuple<std::string, bool, Vec3> cases[] = {{"Tool1", true, {9, 0, 0}},
                                                         {"Tool10", false, {5, 0, 0}},
                                                         {"Tool2", true, {0, 1, 0}},
                                                         {"Tool", true, {0, -2, 0}}};
    for (const auto& [name, isTrigger, end] : cases) {
        volume.isTrigger = isTrigger;
        auto& body = NewObject(name, {0, 2, 0}).AddComponent<Rigidbody>();
        body.Object().AddComponent<BoxCollider>();
        body.useGravity = false;
        body.velocity = {0, -4, 0};
        Advance(1);
        EXPECT_THAT(body.Object().Position(), IsNear(end, 0.1f)) << name;
        body.Object().DestroyNow();
    }
}

} // namespace
} // namespace Tests
