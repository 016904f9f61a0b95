/*
 * Lets a cup fall and checks the two ways of recovering it: standing it up where it is, and
 * returning it to its recorded pose. Both must also stop its motion.
 */
#include "Runtime/UtilScripts/GrabbableStabilizer.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::GrabbableStabilizer;
using GrabbableStabilizerTest = WorldTest;

TEST_F(GrabbableStabilizerTest, ItStandsTheObjectUpAndPutsItBackWhereItWasWhenLastSwitchedOn) {
    auto& cup = NewObject("Cup").AddComponent<Rigidbody>();
    auto& stabilizer = Add<GrabbableStabilizer>([&](GrabbableStabilizer& it) { it.grabbableObject = &cup.Object(); });
    // The pose is set after the stabilizer was added, so it takes the switch off and on to record
    // it.
    cup.Object().SetPose({kUp, Euler({0, 30, 90})});
    stabilizer.SetEnabled(false);
    stabilizer.SetEnabled(true);
    Advance(0.5f);
    stabilizer.StabilizeUpright();
    // The tilt of 90 degrees goes while the turn of 30 about the vertical stays.
    EXPECT_THAT(cup.Object().Rotation(), IsNear(Euler({0, 30, 0})));
    EXPECT_EQ(cup.velocity, Vec3());

    Advance(0.5f);
    stabilizer.ResetToOriginalPosition();
    EXPECT_EQ(cup.Object().Position(), kUp);
    // The tilt is back, because the reset uses the recorded pose and not the upright one made in
    // between.
    EXPECT_THAT(cup.Object().Rotation(), IsNear(Euler({0, 30, 90})));
    EXPECT_EQ(cup.velocity, Vec3());
}

TEST_F(GrabbableStabilizerTest, WithoutAnObjectOrItsBodyItOnlyWarns) {
    auto& stabilizer = Add<GrabbableStabilizer>();
    // The first warning comes when the stabilizer is added without an object. The second comes
    // from the reset, which leaves a cup without a body where it is.
    stabilizer.grabbableObject = &NewObject("Cup", kUp);
    stabilizer.ResetToOriginalPosition();
    EXPECT_EQ(At("Cup").Position(), kUp);
    EXPECT_THAT(Warnings(), ElementsAre("GrabbableStabilizer: No grabbable object assigned",
                                        "GrabbableStabilizer: Cup has no Rigidbody"));
}

} // namespace
} // namespace Tests
