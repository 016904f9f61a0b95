/*
 * Checks that a set of parts returns to the state in which its root was captured. A scaled arm and
 * an inactive pin sit under a turned root, so local and world poses differ and a mix-up would
 * show.
 */
#include "Runtime/Interaction/Objects/PartSet.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class PartSetTest : public WorldTest {
protected:
    void SetUp() override {
        LoadScene(R"([
          {"name": "Set", "components": [{"type": "PartSet", "rootObject": "Jig"}]},
          {"name": "Jig", "position": [1, 0, 0], "rotation": [0, 90, 0], "children": [
            {"name": "Arm", "position": [0, 1, 0], "scale": [2, 2, 2], "children": [
              {"name": "Pin", "position": [0, 0, 1], "active": false}]},
            {"name": "Bolt"}]}])");
    }

    ORV::PartSet& Set() { return At<ORV::PartSet>("Set"); }
};

TEST_F(PartSetTest, EverythingReturnsToItsWorldPoseAlsoWhenTheRootHasMoved) {
    // No step has run yet, so the poses must have been captured while the scene was loaded.
    for (SceneObject* part : At("Jig").Hierarchy(Include::Inactive)) {
        part->SetPose({{5, 6, 7}, Euler({10, 20, 30})});
        part->SetLocalScale(Vec3(3));
        part->SetActive(!part->IsActiveSelf());
    }
    Set().ResetToInitialState();
    EXPECT_THAT(At("Jig/Arm").Position(), IsNear(Vec3(1, 1, 0)));
    // The pin's local z of 1 is doubled by the arm's scale and turned onto x by the root's 90
    // degrees, which gives 1 + 2 = 3.
    EXPECT_THAT(At("Jig/Arm/Pin").Position(), IsNear(Vec3(3, 1, 0)));
    EXPECT_THAT(At("Jig/Arm/Pin").Rotation(), IsNear(Euler({0, 90, 0})));
    EXPECT_TRUE(At("Jig/Arm").IsActive());
    EXPECT_FALSE(At("Jig/Arm/Pin").IsActiveSelf());
}

TEST_F(PartSetTest, PartsThatJoinedOrLeftAreLeftAloneUntilANewRootIsCaptured) {
    At("Jig/Bolt").SetParent(nullptr);
    At("Bolt").SetPosition(kUp);
    At("Jig").NewChild("Shim").SetPosition(kUp);
    At("Jig/Arm").DestroyNow();
    Set().ResetToInitialState();
    EXPECT_THAT(At("Bolt").Position(), IsNear(kUp));
    EXPECT_THAT(At("Jig/Shim").Position(), IsNear(kUp));

    // This captures Bolt where it stands, so the next reset brings it back to kUp.
    Set().SetRootObject(&At("Bolt"));
    At("Bolt").SetPosition({});
    Set().ResetToInitialState();
    EXPECT_THAT(At("Bolt").Position(), IsNear(kUp));
}

} // namespace
} // namespace Tests
