#pragma once

#include <string>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/TaskEnums.h"

namespace ORV {

/// What a task reports when it completes.
struct TaskCompletionData {
    std::string taskId; ///< The task's id, not its name.
    TaskCompletionState completionState = TaskCompletionState::Success;
    std::string failureReason;
    float completionTime = 0; ///< Seconds since the task started.
    int attemptCount = 0;
    Engine::OrderedMap<Engine::Value> data; ///< The task's data as it stood at completion.

    TaskCompletionData() = default;
    TaskCompletionData(std::string id, TaskCompletionState state) : taskId(std::move(id)), completionState(state) {}

    static void Describe(Engine::Type<TaskCompletionData>& type);
};

} // namespace ORV
