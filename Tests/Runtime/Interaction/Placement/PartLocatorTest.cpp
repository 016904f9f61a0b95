/*
 * Follows a part from its home on the bench through grabbing, placing, release and return. Some
 * tests pose the part or call CheckGrab and UnGrab directly; those with MoveHand reach the same
 * methods through the hand and the scene's select events. Placement depends on zone, distance and,
 * if asked for, angle, and starts a glide to the target. A last release without a placement starts
 * a delayed return home.
 */
#include "Runtime/Interaction/Placement/PartLocator.h"

#include "Engine/Input/Grabbable.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

constexpr std::string_view kBench = R"([
  {"name": "Bench", "position": [0, 0.85, 0], "components": [{"type": "BoxCollider", "size": [4, 0.2, 1]}]},
  {"name": "GrabbableCatcher", "components": [{"type": "BoxCollider", "size": [20, 0.1, 20]}]},
  {"name": "Socket", "position": [1, 1.5, 0], "rotation": [0, 90, 0], "children": [
    {"name": "Zone", "components": [{"type": "SphereCollider", "radius": 0.3, "isTrigger": true}]}]},
  {"name": "Bin", "position": [-1, 1.5, 0], "components": [{"type": "SphereCollider", "radius": 0.2, "isTrigger": true}]},
  {"name": "Hand", "components": [{"type": "HandInteractor"}]},
  {"name": "Part", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider", "size": [0.1, 0.1, 0.1]}, {"type": "TextDisplay"},
    {"type": "Grabbable", "selectEntered": [{"target": "Part", "call": "PartLocator.CheckGrab"}],
                          "selectExited": [{"target": "Part", "call": "PartLocator.UnGrab"}]},
    {"type": "PartLocator", "targetObject": "Socket", "placeDistance": 0.125, "returnHomeTime": 1,
     "debugText": "Part"}]}])";

class PartLocatorTest : public WorldTest {
protected:
    void SetUp() override {
        LoadScene(kBench);
        part = &At<PartLocator>("Part");
        Step();
    }

    void HoldAt(Vec3 position, float heading = 0) {
        // Kinematic keeps gravity from pulling the part out of its pose during the two steps.
        At<Rigidbody>("Part").isKinematic = true;
        At("Part").SetPose({position, Euler({0, heading, 0})});
        Step(2);
    }

    /// The right hand, closed or open, a tenth of a second after it has gone there.
    void MoveHand(Vec3 to, bool grip) {
        HandInput& hand = Use<XRDevice>().Hand(HandSide::Right);
        hand.Place({to, {}});
        hand.grip = grip;
        Advance(0.1f);
    }

    PartLocator* part = nullptr;
};

TEST_F(PartLocatorTest, ItIsPlacedOnlyStrictlyWithinTheDistanceAndAngleAndThenGlidesAfterTheTarget) {
    part->useAngle = true;
    auto verdicts = Record(part->onValidPlacement);
    auto placed = Record(part->partPlaced);
    HoldAt({1.25f, 1.5f, 0}, 90);
    EXPECT_EQ(verdicts.Count(), 0);
    // Exactly 0.125 from the target is not yet within the distance. The next pose is near enough
    // but 90 - 84 = 6 degrees off, with 5 allowed, so both give false verdicts.
    HoldAt({1.125f, 1.5f, 0}, 90);
    HoldAt({1.1f, 1.5f, 0}, 84);
    EXPECT_THAT(verdicts.Values(), AllOf(SizeIs(Ge(4)), Each(false)));
    EXPECT_EQ(At<TextDisplay>("Part").text, "Distance: 0.100/0.13\nAngle: 6.0/5.0\nIn Valid Zone\nNot Placed");

    HoldAt({1.1f, 1.5f, 0}, 86);
    EXPECT_TRUE(verdicts.Values().back());
    Advance(0.5f);
    // After half a second half of the 0.1 gap is left. The target then moves during the glide, and
    // the part must still end exactly on it.
    EXPECT_THAT(At("Part").Position(), IsNear(Vec3(1.05f, 1.5f, 0), 0.005f));
    At("Socket").SetPosition({1, 1.6f, 0});
    Advance(2);
    EXPECT_EQ(At("Part").Position(), Vec3(1, 1.6f, 0));
    EXPECT_THAT(At("Part").Rotation(), IsNear(Euler({0, 90, 0})));
    EXPECT_EQ(placed.Count(), 1);
}

TEST_F(PartLocatorTest, WithTriggersOnlyTheTargetsZoneCountsAndWithoutThemOnlyTheDistance) {
    auto invalid = Record(part->onInvalidPlacement);
    At("Socket/Zone").SetActive(false);
    // Bin raises the invalid event in the round with triggers and not in the other, so the count
    // stays at 1. With its zone switched off, Socket accepts the part only in the second round, by
    // distance alone.
    for (const bool useTrigger : {true, false}) {
        part->useTrigger = useTrigger;
        HoldAt({-1, 1.5f, 0});
        HoldAt({1, 1.5f, 0});
        EXPECT_EQ(part->inPlace, !useTrigger);
        EXPECT_EQ(invalid.Count(), 1);
    }
}

TEST_F(PartLocatorTest, AfterTheLastReleaseItReturnsUnlessItIsGrabbedAgain) {
    auto released = Record(part->onReleased);
    part->CheckGrab();
    part->CheckGrab();
    At("Part").SetPosition({0.5f, 1, 0});
    part->UnGrab();
    EXPECT_EQ(released.Count(), 0);
    part->UnGrab();
    Advance(1);
    // This grab cancels the pending return, and the wait starts afresh at the release that
    // follows: the part is still away after 1.4 seconds and home after 1.6.
    part->CheckGrab();
    part->UnGrab();
    Advance(1.4f);
    EXPECT_NEAR(At("Part").Position().x, 0.5f, 0.001f);
    Advance(0.2f);
    EXPECT_NEAR(At("Part").Position().x, 0, 0.001f);
}

TEST_F(PartLocatorTest, EveryLastReleaseOfAPartNotPlacedStartsAReturnOfItsOwn) {
    At("Part").SetPosition({0.5f, 1, 0});
    part->UnGrab();
    Advance(1);
    // The second release does not cancel the first return. The part is home 1.6 seconds after the
    // first release, and after being moved away it is home again 1.6 seconds after the second.
    part->UnGrab();
    Advance(0.6f);
    EXPECT_NEAR(At("Part").Position().x, 0, 0.001f);
    At("Part").SetPosition({0.5f, 1, 0});
    Advance(1);
    EXPECT_NEAR(At("Part").Position().x, 0, 0.001f);
}

TEST_F(PartLocatorTest, APartPlacedInTheHandGlidesHomeAndIsReleasedOnlyWhenTheHandOpens) {
    std::vector<std::string> raised;
    part->onValidPlacement.Add(this, [&](bool right) { raised.push_back(right ? "right" : "near"); });
    part->partPlaced.Add(this, [&] { raised.emplace_back("placed"); });
    part->onReleased.Add(this, [&] { raised.emplace_back("released"); });
    auto exits = Record(At<Grabbable>("Part").selectExited);

    MoveHand({0, 1, 0}, true);
    MoveHand({1.1f, 1.5f, 0}, true);
    EXPECT_THAT(raised, ElementsAre("right", "placed"));
    // The closed hand goes on to Bin without the part, which now glides to its target. The
    // selection itself lasts until the grip opens, so there is no exit yet.
    MoveHand({-1, 1.5f, 0}, true);
    Advance(2);
    EXPECT_EQ(At("Part").Position(), At("Socket").Position());
    EXPECT_EQ(exits.Count(), 0);

    MoveHand({-1, 1.5f, 0}, false);
    EXPECT_THAT(raised, ElementsAre("right", "placed", "released"));
    EXPECT_EQ(exits.Count(), 1);
    Advance(3);
    EXPECT_EQ(At("Part").Position(), At("Socket").Position());
    EXPECT_TRUE(At<Rigidbody>("Part").isKinematic);
}

TEST_F(PartLocatorTest, APartResetWhileTheHandStillHoldsItStaysInTheHandAndCanBePlacedAgain) {
    auto placed = Record(part->partPlaced);
    auto released = Record(part->onReleased);
    MoveHand({0, 1, 0}, true);
    MoveHand({1.1f, 1.5f, 0}, true);
    part->ResetPart();
    EXPECT_EQ(At("Part").Position(), kUp);

    // The reset does not end the grip, so the part leaves its home again and follows the hand.
    MoveHand({-0.5f, 1.5f, 0}, true);
    Advance(1);
    EXPECT_THAT(At("Part").Position(), IsNear(Vec3(-0.5f, 1.5f, 0), 0.001f));
    EXPECT_TRUE(At<Grabbable>("Part").IsSelected());
    EXPECT_EQ(released.Count(), 0);

    MoveHand({1.1f, 1.5f, 0}, true);
    MoveHand({1.1f, 1.5f, 0}, false);
    Advance(3);
    EXPECT_EQ(placed.Count(), 2);
    EXPECT_EQ(released.Count(), 1);
    EXPECT_EQ(At("Part").Position(), At("Socket").Position());
}

TEST_F(PartLocatorTest, APlacedPartThatIsTakenOutStaysPlacedUntilItIsReset) {
    HoldAt({1.1f, 1.5f, 0});
    part->CheckGrab();
    part->UnGrab();
    Advance(3);
    EXPECT_TRUE(part->inPlace);
    // Taken out and let go, the part falls at x = 1.1 onto the bench, where it rests at y = 1. It
    // does not go home, because it still counts as placed.
    EXPECT_THAT(At("Part").Position(), IsNear(Vec3(1.1f, 1, 0), 0.01f));

    part->ResetPart();
    EXPECT_FALSE(part->inPlace);
    EXPECT_EQ(At("Part").Position(), kUp);
    // With a time of 0 the glide is over within the two steps of HoldAt.
    part->returnHomeTime = 0;
    HoldAt({1.1f, 1.5f, 0});
    EXPECT_EQ(At("Part").Position(), At("Socket").Position());
}

TEST_F(PartLocatorTest, APartThatFallsOnTheCatcherIsBackAtOnce) {
    // A z of 3 is beyond the bench's half depth of 0.5, so the part falls on the catcher. It is
    // home within a second, sooner than after a release.
    At("Part").SetPosition({0, 1, 3});
    Advance(1);
    EXPECT_THAT(At("Part").Position(), IsNear(kUp, 0.01f));
}

TEST_F(PartLocatorTest, WithoutATargetItComplainsAndEveryZoneIsWrong) {
    auto invalid = Record(part->onInvalidPlacement);
    part->targetObject = nullptr;
    HoldAt({1, 1.5f, 0});
    EXPECT_EQ(invalid.Count(), 1);
    EXPECT_THAT(Errors(), AllOf(SizeIs(2), Each("Target object is not assigned for Part")));
}

using PartInHandTest = ProgramTest;

TEST_F(PartInHandTest, APartPlacedInTheHandStaysPutWhenTheHandMovesOn) {
    const Outcome outcome = PlayScene(kBench, R"(move right Part
                                                 grab right
                                                 move right Socket 1
                                                 move right Bin 2
                                                 release right
                                                 wait 2
                                                 print Part SceneObject.position
                                                 print Part Rigidbody.isKinematic)");
    EXPECT_THAT(outcome.Lines("= "), ElementsAre("[1.0,1.5,0.0]", "true")) << outcome.output;
}

} // namespace
} // namespace Tests
