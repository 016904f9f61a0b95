/*
 * Lists a connection's target node and transition type for the type system.
 */
#include "Runtime/Tasks/TaskConnectionData.h"

namespace ORV {

void TaskConnectionData::Describe(Engine::Type<TaskConnectionData>& type) {
    type.Field("targetNodeId", &TaskConnectionData::targetNodeId);
    type.Field("transitionType", &TaskConnectionData::transitionType);
}

} // namespace ORV
