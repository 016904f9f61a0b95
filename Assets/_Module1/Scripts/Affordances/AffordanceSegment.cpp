/*
 * Passes a segment's first touch on to the ring that owns it, and stays silent for later ones.
 */
#include "Assets/_Module1/Scripts/Affordances/AffordanceSegment.h"

#include "Assets/_Module1/Scripts/Affordances/CircleAffordance.h"

namespace ORV::Module1::Affordances {

using namespace Engine;

void AffordanceSegment::MarkTouched() {
    // The flag is set before the owner is called and also when there is no owner, so a segment
    // without one still reads as touched.
    if (!std::exchange(touched, true) && Owner) Owner->OnSegmentTouched(this);
}

void AffordanceSegment::Describe(Type<AffordanceSegment>& type) {
    type.Field("Owner", &AffordanceSegment::Owner);
    type.Field("Index", &AffordanceSegment::Index).Tooltip("Its place on the ring, from 0");

    type.Property("IsTouched", &AffordanceSegment::IsTouched);
    type.Operation("MarkTouched", &AffordanceSegment::MarkTouched);
}

} // namespace ORV::Module1::Affordances
