/*
 * Lists the fields of a task's completion report for the type system, each under its member's
 * name, so that they can be reached by name.
 */
#include "Runtime/Tasks/TaskCompletionData.h"

namespace ORV {

void TaskCompletionData::Describe(Engine::Type<TaskCompletionData>& type) {
    type.Field("taskId", &TaskCompletionData::taskId);
    type.Field("completionState", &TaskCompletionData::completionState);
    type.Field("failureReason", &TaskCompletionData::failureReason);
    type.Field("completionTime", &TaskCompletionData::completionTime);
    type.Field("attemptCount", &TaskCompletionData::attemptCount);
    type.Field("data", &TaskCompletionData::data);
}

} // namespace ORV
