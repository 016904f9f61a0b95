/*
 * Drives a navigator through short lists of poses and checks where it stands, which events it
 * raises and what it logs. The fixture's helper turns poses into objects and steps the world once,
 * so a test that uses it begins with a started navigator. Events are recorded after that step, so
 * the recordings hold only what the test's own calls cause.
 */
#include "Runtime/UtilScripts/TransformNavigator.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::TransformNavigator;

class TransformNavigatorTest : public WorldTest {
protected:
    TransformNavigator& AddNavigator(const std::vector<Pose>& poses) {
        auto& navigator = Add<TransformNavigator>();
        for (const Pose& pose : poses) navigator.transformSequence.emplace_back(&NewObject())->SetPose(pose);
        Step();
        return navigator;
    }
};

TEST_F(TransformNavigatorTest, PositionAndRotationArriveTogetherAtThePaceOfTheSlower) {
    // The times fit 5 units and 90 degrees a second, the slower part deciding: 10 units take 2 s
    // against 0.5 s for 45 degrees, and 135 degrees take 1.5 s against 0.2 s for 1 unit.
    for (const auto& [x, degrees, seconds] : {std::tuple{10.0f, 45.0f, 2.0f}, {1, 135, 1.5f}, {0, 90, 1}}) {
        auto& navigator = AddNavigator({{}, {{x, 0, 0}, Euler({0, degrees, 0})}});
        auto completed = Record(navigator.onMovementCompleted);
        EXPECT_TRUE(navigator.MoveToNext());
        Advance(seconds / 2);
        EXPECT_THAT(navigator.Object().Position(), IsNear(Vec3(x / 2, 0, 0), 0.1f));
        EXPECT_THAT(navigator.Object().Rotation(), IsNear(Euler({0, degrees / 2, 0}), 2));
        // A move under way refuses another, and the refusal must not change its course or its
        // time.
        EXPECT_FALSE(navigator.MoveToFirst());
        Advance(seconds);
        EXPECT_THAT(completed.Times(), ElementsAre(FloatNear(seconds, 1.5f * kFrame)));
        EXPECT_EQ(navigator.Object().Position(), Vec3(x, 0, 0));
    }
}

TEST_F(TransformNavigatorTest, TheEndsAreBoundariesUnlessItWrapsAround) {
    auto& navigator = AddNavigator({{}, {kUp, Euler({0, 90, 0})}});
    navigator.instantMovement = true;
    navigator.copyRotation = false;
    auto started = Record(navigator.onMovementStarted);
    auto boundaries = Record(navigator.onBoundaryReached);
    EXPECT_FALSE(navigator.MoveToPrevious());
    // The second call also succeeds, but only logs that it is already there and raises no start
    // event.
    EXPECT_TRUE(navigator.MoveToLast() && navigator.MoveToLast());
    EXPECT_THAT(navigator.Object().Rotation(), IsNear(Quat()));
    EXPECT_FALSE(navigator.MoveToNext() || navigator.MoveToIndex(2));
    navigator.wrapAround = true;
    EXPECT_TRUE(navigator.MoveToNext() && navigator.MoveToPrevious());

    // 1 is from MoveToLast, 0 from wrapping past the end, and 1 from wrapping back past the
    // beginning.
    EXPECT_THAT(started.Values(), ElementsAre(1, 0, 1));
    EXPECT_THAT(boundaries.Values(), ElementsAre("Reached beginning of sequence", "Reached end of sequence"));
    EXPECT_THAT(Logged(),
                ElementsAre("Already at transform index 1", "Cannot move to index 2: Index is out of range (0 to 1)"));
}

TEST_F(TransformNavigatorTest, ItStartsOnItsEntryAfterDroppingTheMissingOnes) {
    auto& navigator = Add<TransformNavigator>();
    // Without the null at index 0, entry 2 becomes entry 1, and the current index has to follow
    // it. The warnings run from the back, so each names an index of the original list.
    navigator.transformSequence = {nullptr, &NewObject("A", kUp), &NewObject("B", kRight), nullptr};
    navigator.currentIndex = 2;
    Step();
    EXPECT_EQ(navigator.GetCurrentIndex(), 1);
    EXPECT_EQ(navigator.Object().Position(), kRight);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("null transform at index 3"), HasSubstr("at index 0")));
}

TEST_F(TransformNavigatorTest, AMoveChainedToAnInstantOneCanBeStoppedAndDeactivationLeavesItFree) {
    // The first two poses are equal, so the first move completes at once and its handler starts
    // the one to x = 5. Half a second at 5 units a second gives 2.5.
    auto& navigator = AddNavigator({{}, {}, {{5, 0, 0}}});
    navigator.onMovementCompleted.Add(this, [&] { navigator.MoveNext(); });
    navigator.MoveNext();
    Advance(0.5f);
    EXPECT_TRUE(navigator.IsMoving());
    navigator.StopMovement();
    Advance(1);
    EXPECT_NEAR(navigator.Object().Position().x, 2.5f, 0.1f);

    navigator.MoveFirst();
    navigator.Object().SetActive(false);
    navigator.Object().SetActive(true);
    // This would be refused if the move cut off by the deactivation still counted as running.
    EXPECT_TRUE(navigator.MoveToLast());
    navigator.SnapToCurrentTransform();
    EXPECT_EQ(navigator.Object().Position().x, 5);
}

} // namespace
} // namespace Tests
