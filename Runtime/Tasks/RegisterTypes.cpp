#include "Runtime/RegisterTypes.h"

#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

void RegisterTaskTypes(Engine::TypeRegistry& types) {
    types.Add<TaskGraphData>();
    types.Add<ORVTask>();
    types.Add<ORVSequenceManager>();
}

} // namespace ORV
