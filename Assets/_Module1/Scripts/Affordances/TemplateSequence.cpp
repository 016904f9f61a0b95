/*
 * Registers the fields of one tracing step and of the asset that lists the steps, and holds no
 * other logic.
 */
#include "Assets/_Module1/Scripts/Affordances/TemplateSequence.h"

namespace ORV::Module1::Affordances {

using namespace Engine;

void TemplateStep::Describe(Type<TemplateStep>& type) {
    type.Field("label", &TemplateStep::label).Tooltip("Such as \"2 inch circle\"");
    // Goes unchanged to the ring's Configure, in metres: a 2 inch circle needs 0.0254.
    type.Field("radiusMeters", &TemplateStep::radiusMeters).Tooltip("Half the ply's diameter");
    type.Field("expectedInk", &TemplateStep::expectedInk).Tooltip("A note for designers: any ink completes the ring");
}

void TemplateSequence::Describe(Type<TemplateSequence>& type) {
    type.Menu("ORV/Affordance Template Sequence", "NewTemplateSequence");
    type.Field("steps", &TemplateSequence::steps);
}

} // namespace ORV::Module1::Affordances
