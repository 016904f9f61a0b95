/*
 * Sets up a counted requirement, turns its count into a progress value and registers both data and
 * operations with the engine's type system.
 */
#include "Runtime/Tasks/InteractionRequirement.h"

namespace ORV {

using namespace Engine;

InteractionRequirement::InteractionRequirement(const std::string& id, const std::string& name, int required,
                                               bool optional)
    : interactionId(id), displayName(name.empty() ? id : name), requiredCount(required), isOptional(optional) {}

float InteractionRequirement::GetProgress() const {
    // A required count of zero or less is complete from the start, which also avoids dividing by
    // zero. One of four gives 0.25, and three of two is held at 1. Being optional plays no part
    // here, so an optional requirement can be satisfied at progress 0.
    return requiredCount <= 0 ? 1 : Clamp01(static_cast<float>(currentCount) / static_cast<float>(requiredCount));
}

void InteractionRequirement::Describe(Type<InteractionRequirement>& type) {
    type.Field("interactionId", &InteractionRequirement::interactionId);
    type.Field("displayName", &InteractionRequirement::displayName);
    type.Field("requiredCount", &InteractionRequirement::requiredCount);
    type.Field("currentCount", &InteractionRequirement::currentCount);
    type.Field("isOptional", &InteractionRequirement::isOptional);

    type.Operation("IsSatisfied", &InteractionRequirement::IsSatisfied);
    type.Operation("GetProgress", &InteractionRequirement::GetProgress);
    type.Operation("Reset", &InteractionRequirement::Reset);
    type.Operation("Increment", &InteractionRequirement::Increment);
}

} // namespace ORV
