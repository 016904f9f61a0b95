/*
 * Sets the exposure of the current sky's material to zero at start and raises it by `increment` on
 * each ModifyExposure.
 */
#include "Runtime/Interaction/Presentation/SkyboxExposureModifier.h"

#include "Engine/Graphics/Sky.h"

using namespace Engine;

namespace {

// Looked up anew each time, so a changed sky is followed. Null if there is no sky or it has no
// material, and callers then do nothing.
Material* SkyMaterial() {
    const Sky* sky = Sky::Current();
    return sky ? sky->material.get() : nullptr;
}

} // namespace

void SkyboxExposureModifier::ModifyExposure() {
    // Adds up without a limit: from 0, four steps of 0.25 give 1. A negative increment darkens.
    if (Material* sky = SkyMaterial()) sky->floats[Material::kExposure] += increment;
}

void SkyboxExposureModifier::Describe(Type<SkyboxExposureModifier>& type) {
    type.Field("increment", &SkyboxExposureModifier::increment).Tooltip("Added to the sky's _Exposure at each step");
    type.Operation("ModifyExposure", &SkyboxExposureModifier::ModifyExposure);
}

void SkyboxExposureModifier::OnStart() {
    if (Material* sky = SkyMaterial()) sky->floats[Material::kExposure] = 0;
}
