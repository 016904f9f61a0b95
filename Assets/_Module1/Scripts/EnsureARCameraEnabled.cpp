/*
 * A single pass at creation: the two camera parts are looked up on its own object and may be
 * absent, while goal and occlusion managers are searched for with inactive ones included.
 */
#include "Assets/_Module1/Scripts/EnsureARCameraEnabled.h"

#include "Engine/Input/Passthrough.h"
#include "Engine/Scene/World.h"

namespace ORV::Module1 {

using namespace Engine;

void EnsureARCameraEnabled::OnCreate() {
    if (auto* camera = GetComponent<ARCameraManager>()) camera->SetEnabled(true);
    if (auto* background = GetComponent<ARCameraBackground>()) background->SetEnabled(true);
    for (GoalManager* goals : FindAll<GoalManager>(Include::Inactive)) {
        goals->SetEnabled(false);
        // Switching off the component alone would leave the rest of its object active.
        goals->Object().SetActive(false);
    }
    for (OcclusionManager* occlusion : FindAll<OcclusionManager>(Include::Inactive)) occlusion->SetEnabled(false);
}

} // namespace ORV::Module1
