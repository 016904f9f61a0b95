/*
 * Checks the two modes of a grabbed object, chasing a target and spinning in place, and that a
 * release ends the chase.
 */
#include "Runtime/Interaction/Objects/GrabObjectFollower.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using Tandrel::GrabObjectFollower;
using GrabObjectFollowerTest = WorldTest;

TEST_F(GrabObjectFollowerTest, ItChasesTheTargetOnlyWhileGrabbed) {
    LoadScene(R"([{"name": "Hand", "position": [1, 0, 0]},
                  {"name": "Tool", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "TextDisplay"},
                    {"type": "GrabObjectFollower", "m_rigidbody": "Tool", "m_followTarget": "Hand",
                     "m_debugText": "Tool"}]}])");
    At<GrabObjectFollower>("Tool").Grab();
    Advance(0.5f);
    EXPECT_THAT(At("Tool").Position(), IsNear(kRight, 0.001f));
    EXPECT_EQ(At<TextDisplay>("Tool").text, "2.00");

    At("Hand").SetPosition(kUp);
    // The release comes just two steps into the chase, so that any speed left over would show as
    // drift from the recorded position.
    Step(2);
    At<GrabObjectFollower>("Tool").Release();
    const Vec3 released = At("Tool").Position();
    Advance(0.5f);
    EXPECT_THAT(At("Tool").Position(), IsNear(released));
}

TEST_F(GrabObjectFollowerTest, ItSpinsEverFasterAndReportsEachStepFromTheTargetOn) {
    for (const float sign : {1.0f, -1.0f}) {
        Restart();
        LoadScene(Format(R"([{"name": "Screw", "components": [{"type": "GrabObjectFollower", "m_rotationOnly": true,
                              "m_rotationSpeed": {0}, "m_rotationTarget": {1}}]}])",
                         50 * sign, 47.5f * sign));
        auto hits = Record(At<GrabObjectFollower>("Screw").OnRotationTargetHit);
        At<GrabObjectFollower>("Screw").Grab();
        Advance(1.01f);
        // The hits fit a value that grows by 50 / 50 = 1 a step and passes 47.5 at steps 48, 49
        // and 50. The object itself has turned 42.5 degrees by then, so its rotation is not what
        // the target is compared with.
        EXPECT_EQ(hits.Count(), 3);
        EXPECT_THAT(At("Screw").Rotation(), IsNear(Euler({0, 42.5f * sign, 0}))); // (1 + 2 + ... + 50) / 30
    }
}

} // namespace
} // namespace Tests
