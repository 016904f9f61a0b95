/*
 * Moves a hand around a grabbable tool to check two components on it: one limits the distance of a
 * grab, the other brings a released tool back to where it started. The scene gives the tool no
 * position, so its home is the origin.
 */
#include "Assets/_Module1/Scripts/Drawing/NearGrabOnlyFilter.h"
#include "Assets/_Module1/Scripts/Drawing/ReturnToHome.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV::Module1::Drawing;

class ToolsTest : public WorldTest {
protected:
    ToolsTest() {
        LoadScene(R"([{"name": "Hand", "components": [{"type": "HandInteractor"}]},
          {"name": "Tool", "components": [{"type": "Grabbable"}, {"type": "Rigidbody"}, {"type": "ReturnToHome"},
            {"type": "SphereCollider", "radius": 0.01}, {"type": "NearGrabOnlyFilter", "logRejections": true}]}])");
    }

    bool GrabFrom(Vec3 position) {
        At("Hand").SetPosition(position);
        return At<HandInteractor>("Hand").Grab(&At<Grabbable>("Tool"));
    }

    void Release() { At<HandInteractor>("Hand").Release(); }

    void CarryTo(Vec3 position) {
        At("Hand").SetPosition(position);
        Advance(1);
    }
};

TEST_F(ToolsTest, TheFilterRefusesAFarHandWhileItIsOn) {
    // The distance is taken to the tool's origin, not to its 0.01 m collider, whose surface is
    // 0.111 m away. The limit itself, 0.12 m, still allows a grab.
    EXPECT_FALSE(GrabFrom({0.121f, 0, 0}));
    EXPECT_EQ(Logged().back(),
              "[NearGrabOnlyFilter] Rejected grab of 'Tool' by 'Hand' at distance 0.121 m (max 0.120 m).");
    EXPECT_TRUE(GrabFrom({0.12f, 0, 0}));
    At<NearGrabOnlyFilter>("Tool").SetEnabled(false);
    EXPECT_TRUE(GrabFrom({2, 0, 0}));
}

TEST_F(ToolsTest, AReleasedToolGlidesHomeUnlessItIsCaughtOnTheWay) {
    const auto& body = At<Rigidbody>("Tool");
    GrabFrom({});
    CarryTo({1, 0, 0});
    Release();
    Step(8); // With the step taken on release, a quarter of the way in time.
    // SmoothStep(0.25) is about 0.156, so the tool has come from x = 1 to about 0.844.
    EXPECT_THAT(At("Tool").Position(), IsNear(Vec3(1 - SmoothStep(0.25f), 0, 0)));

    GrabFrom(At("Tool").Position());
    EXPECT_FALSE(body.isKinematic);
    // A glide that was still running would pull the tool out of the hand during this second.
    CarryTo({0, 1, 0});
    EXPECT_THAT(At("Tool").Position(), IsNear(kUp));

    Release();
    Advance(1);
    EXPECT_EQ(At("Tool").Position(), Vec3{});
    EXPECT_TRUE(body.isKinematic);
}

} // namespace
} // namespace Tests
