#pragma once

#include <string>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/TaskEnums.h"

namespace ORV {

/// A connection as seen from the node that it leaves.
struct TaskConnectionData {
    std::string targetNodeId;
    TransitionType transitionType = TransitionType::Success;

    static void Describe(Engine::Type<TaskConnectionData>& type);
};

} // namespace ORV
