/*
 * Moves a rig to spawn points and checks which point is chosen, which pose results and what is
 * reported when points are missing. AddRig gives each rig three new points, A, B and C. The choice
 * is read back as a string of point names. The pose combines the point, two offsets and the rig's
 * own rotation.
 */
#include "Runtime/UtilScripts/PlayerSpawnManager.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::PlayerSpawnManager;
using Mode = ORV::SpawnSelectionMode;

class PlayerSpawnManagerTest : public WorldTest {
protected:
    PlayerSpawnManager& AddRig(Mode mode) {
        auto& rig = Add<PlayerSpawnManager>();
        rig.selectionMode = mode;
        for (const char* name : {"A", "B", "C"}) rig.AddSpawnPoint(&NewObject(name));
        return rig;
    }

    static std::string Spawn(PlayerSpawnManager& rig, int times) {
        std::string visited;
        for (int i = 0; i < times; ++i) {
            rig.SpawnPlayer();
            visited += rig.GetCurrentSpawnPoint()->name;
            // A detour to B after each spawn. It must not advance or reset the sequence, so the
            // point is read before it.
            rig.SpawnPlayerAtIndex(1);
        }
        return visited;
    }
};

TEST_F(PlayerSpawnManagerTest, EachModePicksItsPointsWhateverWasAskedForInBetween) {
    for (const auto& [mode, visited] :
         {std::pair{Mode::Sequential, "ABCA"}, {Mode::First, "AAAA"}, {Mode::Last, "CCCC"}, {Mode::Specific, "CCCC"}}) {
        auto& rig = AddRig(mode);
        // Past the end of a list of three, so Specific falls back to the last point, C.
        rig.specificSpawnIndex = 7;
        EXPECT_EQ(Spawn(rig, 4), visited);
    }
    // If the three points are equally likely, 30 draws miss one of them about once in 64,000 runs.
    EXPECT_THAT(Spawn(AddRig(Mode::Random), 30), IsSupersetOf({'A', 'B', 'C'}));
}

TEST_F(PlayerSpawnManagerTest, ThePositionOffsetIsTheWorldsAndTheRotationOffsetThePointsOrTheRigs) {
    auto& rig = AddRig(Mode::First);
    At("A").SetPose({{1, 0, 2}, Euler({0, 90, 0})});
    rig.positionOffset = {0, 0, 1};
    rig.rotationOffset = {20, 0, 0};
    auto positions = Record(rig.onSpawnPositionSet);
    // The rig spawns by itself in its first frame, without a call.
    Step();
    // (1, 0, 2) + (0, 0, 1). Had the offset turned with the point by 90 degrees, the result would
    // be (2, 0, 2).
    EXPECT_THAT(positions.Values(), ElementsAre(Vec3(1, 0, 3)));
    EXPECT_THAT(rig.Object().Rotation(), IsNear(Euler({20, 90, 0})));

    rig.matchRotation = false;
    rig.SpawnPlayerAtIndex(1);
    EXPECT_EQ(rig.Object().Position(), kForward);
    // Without matching, the offset is added to the rig's present rotation: 20 + 20 = 40, with the
    // turn of 90 kept from A.
    EXPECT_THAT(rig.Object().Rotation(), IsNear(Euler({40, 90, 0})));
}

TEST_F(PlayerSpawnManagerTest, MissingPointsAreDroppedAndReported) {
    auto& rig = AddRig(Mode::First);
    auto spawned = Record(rig.onPlayerSpawned);
    rig.AddSpawnPoint(&At("B"));
    rig.RemoveSpawnPoint(&At("C"));
    // The repeated B was refused and C was removed, so two points remain and index 2 is out of
    // range.
    rig.SpawnPlayerAtIndex(2);
    At("A").DestroyNow();
    At("B").DestroyNow();
    // This call finds both points destroyed, drops them and reports that none remain. The next one
    // finds the list empty and reports that instead.
    rig.SpawnPlayer();
    rig.SpawnPlayer();
    EXPECT_EQ(spawned.Count(), 0);
    // C is no longer in the list but still exists, so the rig goes there with a warning.
    rig.SpawnPlayerAtPoint(&At("C"));
    EXPECT_EQ(spawned.Count(), 1);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("B is already in the list"), HasSubstr("Removed 2 null"),
                                        HasSubstr("will be used anyway")));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Valid range: 0-1"), HasSubstr("No valid spawn points remaining"),
                                      HasSubstr("No spawn points configured")));
}

} // namespace
} // namespace Tests
