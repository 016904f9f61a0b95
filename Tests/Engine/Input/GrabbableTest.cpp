/*
 * Plays out grabbing with two simulated hands, a cup with a rigidbody and a pen with an attach
 * point. Hand sets pose and grip on the device and then steps the world, so the interactors have
 * reacted by the time a test looks. HeldBy turns the result into a name, with an empty string for
 * an empty hand.
 */
#include "Engine/Input/Grabbable.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class GrabbableTest : public WorldTest {
protected:
    GrabbableTest() {
        LoadScene(R"([
          {"name": "Right", "components": [{"type": "HandInteractor"}]},
          {"name": "Left", "components": [{"type": "HandInteractor", "side": "Left"}]},
          {"name": "Cup", "position": [0, 1, 0], "components": [{"type": "Grabbable"},
            {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.02}]},
          {"name": "Pen", "position": [0.06, 1, 0], "rotation": [90, 30, 0],
           "components": [{"type": "Grabbable", "attachPoint": "Pen/Tip"}, {"type": "SphereCollider", "radius": 0.02}],
           "children": [{"name": "Tip", "position": [0, -0.07, 0]}]}])");
    }

    void Hand(Vec3 position, bool grip, Quat rotation = {}, HandSide side = HandSide::Right) {
        Use<XRDevice>().Hand(side).Place({position, rotation});
        Use<XRDevice>().Hand(side).grip = grip;
        Step();
    }

    std::string HeldBy(const std::string& hand) {
        const Grabbable* held = At<HandInteractor>(hand).Held();
        return held ? held->Name() : "";
    }
};

TEST_F(GrabbableTest, AHandTakesTheNearestInReachOrElseWhatItPointsAt) {
    // At x 0.02 the cup is 0.02 away and the pen 0.04; at 0.04 it is the other way round. From 2 m
    // behind, the hand points at the cup, from 6 m it is too far, and from 0.2 m above it points
    // past it.
    const std::pair<Vec3, std::string> cases[] = {
        {{0.02f, 1, 0}, "Cup"}, {{0.04f, 1, 0}, "Pen"}, {{0, 1, -2}, "Cup"}, {{0, 1, -6}, ""}, {{0, 1.2f, 0}, ""}};
    for (const auto& [position, taken] : cases) {
        // Taking the pen pulls its tip to the hand and so moves it, which would spoil the
        // distances of the next case.
        At("Pen").SetPosition({0.06f, 1, 0});
        Hand(position, true);
        EXPECT_EQ(HeldBy("Right"), taken) << ToText(position);
        Hand(position, false);
    }
}

TEST_F(GrabbableTest, WhatIsHeldKeepsItsPoseInTheHandAndIsKinematicMeanwhile) {
    // The cup is 0.03 ahead of the hand. Once the hand is turned by 90 degrees, ahead is right, so
    // the cup ends at x 1.03.
    Hand({0, 1, -0.03f}, true);
    Hand({1, 2, 0}, true, Euler({0, 90, 0}));
    EXPECT_THAT(At("Cup").Position(), IsNear(Vec3(1.03f, 2, 0)));
    EXPECT_THAT(At("Cup").Rotation(), IsNear(Euler({0, 90, 0})));
    EXPECT_TRUE(At<Rigidbody>("Cup").isKinematic);
    Hand({1, 2, 0}, false);
    EXPECT_FALSE(At<Rigidbody>("Cup").isKinematic);
}

TEST_F(GrabbableTest, AnAttachPointGoesWhereTheHandGoesAndStaysUpright) {
    Hand({0.08f, 1, 0}, true);
    Hand({1, 2, 3}, true, Euler({40, 50, 60}));
    EXPECT_THAT(At("Pen/Tip").Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(At("Pen").Up(), IsNear(kUp));
}

TEST_F(GrabbableTest, EveryWayOfLosingItRaisesOneExit) {
    auto& cup = At<Grabbable>("Cup");
    // The handover to the left hand has to stay last: that hand keeps its grip, and the check
    // after the loop expects the cup in it.
    const std::function<void()> losses[] = {
        [&] { Use<XRDevice>().Hand(HandSide::Right).tracked = false; },
        [&] { cup.Object().SetActive(false); },
        [&] { At("Right").SetActive(false); },
        [&] {
            Hand({0, 1, 0}, true, {}, HandSide::Left);
        },
    };
    for (const auto& lose : losses) {
        for (const char* name : {"Cup", "Right"}) At(name).SetActive(true);
        // Opening the hand first makes the next call a new grab, whatever the round before left
        // behind.
        Hand({0, 1, 0}, false);
        Hand({0, 1, 0}, true);
        auto exits = Record(cup.selectExited);
        lose();
        Step(2);
        EXPECT_THAT(exits.Values(), ElementsAre(&At<HandInteractor>("Right")));
        EXPECT_EQ(HeldBy("Right"), "");
    }
    EXPECT_EQ(HeldBy("Left"), "Cup");
}

} // namespace
} // namespace Tests
