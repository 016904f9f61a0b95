/*
 * Walks a guide through a small scene and checks its path, its arrival, the turn that follows and
 * the events it raises. Two waypoints and a player stand around a bench that blocks the straight
 * way to the first waypoint. A walk ends a little short of its target, then a turn may follow, and
 * the stop is announced after that turn. The remaining cases disturb this order by removing
 * waypoints, stopping early, overlapping turns or asking for things that do not exist.
 */
#include "Runtime/UtilScripts/NPCWaypointWalker.h"

#include "Engine/Physics/Physics.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::NPCWaypointWalker;

class NPCWaypointWalkerTest : public WorldTest {
protected:
    // The floor's top lies at -0.1 + 0.1 = 0, the height at which the guide and the waypoints
    // stand. The bench spans x from -1.5 to 1.5, right across the line from the guide to Beyond.
    void SetUp() override {
        LoadScene(R"([
          {"name": "Floor", "position": [0, -0.1, 0],
           "components": [{"type": "WalkableSurface"}, {"type": "BoxCollider", "size": [10, 0.2, 10]}]},
          {"name": "Bench", "position": [0, 0.45, 0], "components": [{"type": "BoxCollider", "size": [3, 0.9, 1]}]},
          {"name": "Beyond", "position": [0, 0, 3], "rotation": [0, 200, 0]},
          {"name": "Door", "position": [4, 0, -3], "rotation": [0, 270, 0]},
          {"name": "Student", "position": [3.5, 1.7, -4]},
          {"name": "Guide", "position": [0, 0, -3], "components": [{"type": "Animator"},
            {"type": "NPCWaypointWalker", "waypoints": ["Beyond", "Door"], "logMovement": true}]}])");
        walker = &At<NPCWaypointWalker>("Guide");
    }

    bool AdvanceUntilIdle() {
        // Both must be over, since the turn starts when the walk has ended.
        return AdvanceUntil([&] { return !walker->IsWalking() && !walker->IsRotating(); });
    }

    NPCWaypointWalker* walker = nullptr;
};

TEST_F(NPCWaypointWalkerTest, ItWalksRoundTheBenchStopsShortAndTakesTheWaypointsHeading) {
    auto reached = Record(walker->onReachedWaypoint);
    auto stopped = Record(walker->onStoppedMoving);
    walker->WalkToNextWaypoint();
    EXPECT_TRUE(At<Animator>("Guide").GetBool("WALK"));
    // The straight line is 6 long. Even touching the bench's corners, the way round would be about
    // 2.92 + 1 + 2.92 = 6.83, so the distance is measured along the path, with some clearance.
    EXPECT_GT(walker->GetDistanceToTarget(), 7);

    // The limit on frames makes a guide that gets stuck fail the checks below instead of hanging
    // the test.
    for (int frame = 0; frame < 900 && walker->IsWalking(); ++frame) {
        const Vec3 before = At("Guide").Position();
        Step();
        ASSERT_LT(Distance(before, At("Guide").Position()), 1.41f * kFrame);
        std::array<Collider*, 1> bumped{};
        // The sphere reaches from 0.3 to 0.7 above the ground. It misses the floor but would touch
        // the bench, which is 0.9 high.
        ASSERT_EQ(Use<Physics>().OverlapSphere(before + 0.5f * kUp, 0.2f, bumped), 0);
    }
    EXPECT_THAT(reached.Values(), ElementsAre(0));
    EXPECT_NEAR(Distance(At("Guide").Position(), At("Beyond").Position()), 0.5f, 0.01f);
    EXPECT_NEAR(At("Guide").Position().y, 0, 0.001f);
    EXPECT_FALSE(At<Animator>("Guide").GetBool("WALK"));
    EXPECT_EQ(walker->GetDistanceToTarget(), -1);
    // The guide has arrived but still has to turn, so the stop is not announced yet.
    EXPECT_EQ(stopped.Count(), 0);

    ASSERT_TRUE(AdvanceUntilIdle());
    EXPECT_THAT(At("Guide").Rotation(), IsNear(Euler({0, 200, 0})));
    EXPECT_EQ(stopped.Count(), 1);
}

TEST_F(NPCWaypointWalkerTest, ItArrivesAtAWaypointRemovedOnTheWayAndFacesThePlayer) {
    auto reached = Record(walker->onReachedWaypoint);
    walker->playerObjectName = "Student";
    // Going back from the start wraps round to the last waypoint, Door.
    walker->WalkToPreviousWaypoint();
    // Removing Beyond moves Door from index 1 to 0, and the target has to stay Door.
    walker->RemoveWaypoint(0);
    EXPECT_EQ(walker->GetCurrentTargetWaypoint(), &At("Door"));
    // Now Door itself leaves the list. The walk goes on to its place, but the arrival raises no
    // waypoint event.
    walker->RemoveWaypoint(0);
    ASSERT_TRUE(AdvanceUntilIdle());
    // The guide stops 0.5 short of Door, at x = 3.5, so the student is straight ahead along
    // negative z. The student's height of 1.7 must not tilt the guide.
    EXPECT_THAT(At("Guide").Forward(), IsNear(-kForward, 0.01f));
    EXPECT_EQ(reached.Count(), 0);
    EXPECT_THAT(Logged(), IsSupersetOf({"NPCWaypointWalker: Removed waypoint Door from index 0",
                                        "NPCWaypointWalker: Reached destination",
                                        "NPCWaypointWalker: Rotating to face player 'Student'"}));
}

TEST_F(NPCWaypointWalkerTest, WithoutAutoStopArrivalIsOnlyNotedAndStopWalkingHaltsAtOnce) {
    auto stopped = Record(walker->onStoppedMoving);
    walker->autoStopAtWaypoint = false;
    walker->WalkToPosition({1, 0, -3});
    Advance(2);
    EXPECT_TRUE(walker->HasReachedDestination() && walker->IsWalking());
    EXPECT_EQ(stopped.Count(), 0);

    walker->WalkToTransform(&At("Door"));
    // Follows in the same frame as the new walk, so the guide stays at 0.5, where the first walk
    // ended short of x = 1.
    walker->StopWalking();
    Advance(1);
    EXPECT_THAT(At("Guide").Position(), IsNear(Vec3(0.5f, 0, -3), 0.01f));
    EXPECT_EQ(stopped.Count(), 1);
}

TEST_F(NPCWaypointWalkerTest, ASecondTurnRunsBesideTheFirstAndEachEndsAtItsOwnHeading) {
    std::vector<Vec3> facings;
    std::vector<bool> stillTurning;
    walker->onRotationComplete.Add(this, [&] {
        facings.push_back(At("Guide").Forward());
        stillTurning.push_back(walker->IsRotating());
    });
    walker->FaceTransform(&At("Door"));
    Advance(0.2f);
    walker->FaceTransform(&At("Student"));
    Advance(1);
    // Door lies along positive x from the guide. The direction to the student is (3.5, 1.7, -1),
    // flattened to (3.5, 0, -1). Each turn must end exactly on its own heading although both write
    // the same rotation.
    EXPECT_THAT(facings, ElementsAre(IsNear(kRight, 0.001f), IsNear(Normalized(Vec3(3.5f, 0, -1)), 0.001f)));
    // When the first turn ends, the one started 0.2 seconds later is still running, so IsRotating
    // has to cover both.
    EXPECT_THAT(stillTurning, ElementsAre(true, false));
}

TEST_F(NPCWaypointWalkerTest, WhatIsMissingIsReportedAndStartsNoWalk) {
    // The destroyed waypoint keeps its place in the list, so index 1 is reported as null and index
    // 2 as out of range.
    At("Door").DestroyNow();
    walker->WalkToWaypoint(1);
    walker->WalkToWaypoint(2);
    walker->playerObjectName = "Nobody";
    walker->FacePlayer();
    walker->ClearWaypoints();
    walker->WalkToNextWaypoint();
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_THAT(Errors(), ElementsAre("NPCWaypointWalker: Waypoint at index 1 is null!",
                                      "NPCWaypointWalker: Invalid waypoint index 2. Valid range is 0 to 1",
                                      "NPCWaypointWalker: Player object 'Nobody' not found!"));
    EXPECT_THAT(Warnings(), ElementsAre("NPCWaypointWalker: No waypoints defined!"));
}

} // namespace
} // namespace Tests
