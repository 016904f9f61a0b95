/*
 * Registers a counted interaction's fields under text names, together with `IsCompleted`, which is
 * worked out from the two counts and has no storage of its own.
 */
#include "Runtime/Tasks/TaskInteraction.h"

namespace ORV {

void TaskInteraction::Describe(Engine::Type<TaskInteraction>& type) {
    type.Field("interactionId", &TaskInteraction::interactionId);
    type.Field("displayName", &TaskInteraction::displayName);
    type.Field("requiredCount", &TaskInteraction::requiredCount);
    type.Field("currentCount", &TaskInteraction::currentCount);
    type.Field("isOptional", &TaskInteraction::isOptional);
    type.Property("IsCompleted", &TaskInteraction::IsCompleted);
}

} // namespace ORV
