/*
 * Loads a scene in which the AR camera and its background start disabled, and checks what
 * EnsureARCameraEnabled has switched on and off.
 */
#include "Engine/Input/Passthrough.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using EnsureARCameraEnabledTest = WorldTest;

TEST_F(EnsureARCameraEnabledTest, ItSwitchesTheCameraOnAndCoachingAndOcclusionOff) {
    LoadScene(R"([{"name": "Goals", "components": [{"type": "GoalManager"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "OcclusionManager"}]},
      {"name": "Camera", "components": [{"type": "ARCameraManager", "enabled": false}, {"type": "OcclusionManager"},
        {"type": "ARCameraBackground", "enabled": false}, {"type": "EnsureARCameraEnabled"}]}])");
    EXPECT_TRUE(At<ARCameraManager>("Camera").IsActiveAndEnabled() && At<ARCameraBackground>("Camera").IsEnabled());
    EXPECT_FALSE(At<GoalManager>("Goals").IsEnabled() || At("Goals").IsActive());
    // Hidden is inactive, so occlusion has to be found and switched off on inactive objects too,
    // not just beside the camera.
    EXPECT_FALSE(At<OcclusionManager>("Hidden").IsEnabled() || At<OcclusionManager>("Camera").IsEnabled());
}

} // namespace
} // namespace Tests
