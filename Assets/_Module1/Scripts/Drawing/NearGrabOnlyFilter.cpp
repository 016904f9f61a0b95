/*
 * Refuses a grab when the hand's attach point is farther from the object's origin than the limit.
 * On creation the filter enters itself in the select filters of the grabbable on its own object,
 * and on destruction it takes itself out, so that the list keeps no entry for a filter that is
 * gone.
 */
#include "Assets/_Module1/Scripts/Drawing/NearGrabOnlyFilter.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

bool NearGrabOnlyFilter::Process(const HandInteractor* interactor, const Grabbable* interactable) const {
    // With either side missing there is no distance to judge, and the grab is let through.
    if (!interactor || !interactable) return true;
    const float distance = Distance(interactor->AttachTransform().Position(), interactable->Object().Position());
    if (distance <= maxGrabDistance) return true;
    if (logRejections) {
        LogInfo("[NearGrabOnlyFilter] Rejected grab of '{0}' by '{1}' at distance {2:F3} m (max {3:F3} m).",
                interactable->Name(), interactor->Name(), distance, maxGrabDistance);
    }
    return false;
}

void NearGrabOnlyFilter::Describe(Type<NearGrabOnlyFilter>& type) {
    type.Field("maxGrabDistance", &NearGrabOnlyFilter::maxGrabDistance)
        .Tooltip("Metres from the hand to this object's origin");
    type.Field("logRejections", &NearGrabOnlyFilter::logRejections);

    type.Property("canProcess", &NearGrabOnlyFilter::CanProcess);
    type.Operation("Process", [](NearGrabOnlyFilter& self, HandInteractor* interactor, Grabbable* interactable) {
        return self.Process(interactor, interactable);
    });
}

void NearGrabOnlyFilter::OnCreate() {
    grab = GetComponent<Grabbable>();
    // The test keeps a filter that is already listed from being entered twice.
    if (grab && !Contains(grab->selectFilters, this)) grab->selectFilters.emplace_back(this);
}

void NearGrabOnlyFilter::OnDestroy() {
    if (grab) std::erase(grab->selectFilters, this);
}

} // namespace ORV::Module1::Drawing
