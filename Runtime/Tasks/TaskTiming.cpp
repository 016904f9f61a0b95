/*
 * Registers the record of one accepted completion, field by field, under text names. All of it is
 * stored data, `completionTime` and `duration` included: nothing here derives one from another.
 */
#include "Runtime/Tasks/TaskTiming.h"

namespace ORV {

void TaskTiming::Describe(Engine::Type<TaskTiming>& type) {
    type.Field("taskId", &TaskTiming::taskId);
    type.Field("taskName", &TaskTiming::taskName);
    type.Field("startTime", &TaskTiming::startTime);
    type.Field("duration", &TaskTiming::duration);
    type.Field("completionTime", &TaskTiming::completionTime);
    type.Field("wasSuccessful", &TaskTiming::wasSuccessful);
    type.Field("failureReason", &TaskTiming::failureReason);
    type.Field("attemptCount", &TaskTiming::attemptCount);
    type.Field("metrics", &TaskTiming::metrics);
}

} // namespace ORV
