/*
 * Steps a camera rig through a ring of three poses and checks where it lands.
 */
#include "Runtime/Interaction/Objects/CameraMover.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using CameraMoverTest = WorldTest;

TEST_F(CameraMoverTest, ItStartsAtTheFirstPoseWrapsBothWaysAndIgnoresAWildIndex) {
    auto& mover = Add<CameraMover>();
    mover.MoveToPreviousTransform();
    mover.Camera = &NewObject("Rig");
    mover.transforms = {&NewObject("A", kRight), &NewObject("B", kUp), &NewObject("C", kForward)};
    Step();
    EXPECT_EQ(At("Rig").Position(), kRight);
    mover.MoveToPreviousTransform();
    EXPECT_EQ(At("Rig").Position(), kForward);
    // Index 3 is out of range and leaves the rig at C, so the two steps that follow go to A and
    // then to B.
    mover.MoveToTransformAtIndex(3);
    mover.MoveToNextTransform();
    mover.MoveToNextTransform();
    EXPECT_EQ(At("Rig").Position(), kUp);
}

} // namespace
} // namespace Tests
