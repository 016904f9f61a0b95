/*
 * Walks an agent across a 10 m floor with a wall in the middle and judges the planned way by its
 * length. LengthOfWalk plans anew on each call, so a test can change the wall between calls and
 * see the plan follow. The other tests let time pass and look at where the agent ends up, or at
 * the warnings for targets that cannot be reached.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class NavigationAgentTest : public WorldTest {
protected:
    void SetUp() override {
        LoadScene(R"([
          {"name": "Floor", "scale": [10, 1, 10],
           "components": [{"type": "WalkableSurface"}, {"type": "MeshCollider", "mesh": "Quad"}]},
          {"name": "Wall", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 0.2]}]},
          {"name": "Guide", "position": [0, 0, -3], "components": [{"type": "NavigationAgent"},
            {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.4, 1.8, 0.4]}]}])");
    }

    NavigationAgent& Agent() { return At<NavigationAgent>("Guide"); }

    float LengthOfWalk() {
        EXPECT_TRUE(Agent().SetDestination({0, 0, 3}));
        return Agent().RemainingDistance();
    }

    bool Arrives() {
        return AdvanceUntil([&] { return Agent().HasArrived(); });
    }
};

TEST_F(NavigationAgentTest, EachWalkIsPlannedAroundWhatIsSolidAndFixedAtThatTime) {
    // Straight ahead it is 6 m. Through the wall's end at x 2 it would be twice the root of 13,
    // about 7.2 m, and the body needs room beyond that.
    const auto aroundTheWall = AllOf(Gt(7.4f), Lt(8.2f));
    const auto straight = FloatNear(6, 0.01f);
    EXPECT_THAT(LengthOfWalk(), aroundTheWall);
    // The wall is 1 m high, so it now spans heights 2 to 3 and clears the 1.8 m tall guide.
    // Centred at 1.5 it spans 1 to 2 and blocks again.
    At("Wall").SetPosition({0, 2.5f, 0});
    EXPECT_THAT(LengthOfWalk(), straight);
    At("Wall").SetPosition({0, 1.5f, 0});
    EXPECT_THAT(LengthOfWalk(), aroundTheWall);
    At<BoxCollider>("Wall").isTrigger = true;
    EXPECT_THAT(LengthOfWalk(), straight);
    At<BoxCollider>("Wall").isTrigger = false;
    // A rigidbody makes the wall something that can move, so the plan no longer counts it as
    // fixed.
    At("Wall").AddComponent<Rigidbody>();
    EXPECT_THAT(LengthOfWalk(), straight);
}

TEST_F(NavigationAgentTest, ItGoesAsNearAsItCanToAPlaceThatIsCutOff) {
    // Wider than the floor's 10 m, the wall leaves no way round either end.
    At<BoxCollider>("Wall").size.x = 12;
    Agent().SetDestination({0, 0, 3});
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(At("Guide").Position(), IsNear(Vec3(0, 0, -0.5f), 0.25f));
}

TEST_F(NavigationAgentTest, MovedOnTheWayItCarriesOnFromThere) {
    Agent().SetDestination({0, 0, 3});
    Advance(0.5f);
    At("Guide").SetPosition({0, 0, 2});
    Advance(0.5f);
    // Half a second adds 0.7 m to the new place at z 2, with no walk back to the old path.
    EXPECT_THAT(At("Guide").Position(), IsNear(Vec3(0, 0, 2.7f), 0.02f));
}

TEST_F(NavigationAgentTest, WithNothingToWalkOnOrNoSenseInTheTargetItWarnsAndNeverArrives) {
    EXPECT_FALSE(Agent().SetDestination(Vec3(NAN)));
    for (const float size : {0.0f, 0.2f, 3e38f}) {
        At("Floor").SetLocalScale({size, 1, size > 1 ? 0 : size});
        EXPECT_FALSE(Agent().SetDestination({0, 0, 3}));
    }
    At("Floor").SetActive(false);
    EXPECT_FALSE(Agent().SetDestination({0, 0, 3}));
    EXPECT_FALSE(Agent().HasArrived());
    // One warning for the NaN target, three for the floor's sizes and one for the inactive floor;
    // asking HasArrived adds none.
    EXPECT_THAT(Warnings(), AllOf(SizeIs(5), Each(HasSubstr("no WalkableSurface"))));
}

} // namespace
} // namespace Tests
