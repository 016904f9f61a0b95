#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Types/Type.h"
#include "Runtime/Tasks/TaskEnums.h"

namespace ORV {

/// Tasks that a gate would wait for together. Runs do not execute gates yet.
struct ParallelTaskGroup {
    std::string groupId = Engine::Random::Guid();
    std::vector<std::string> taskIds;
    GateMode gateMode = GateMode::AllRequired;
    int requiredCompletions = 0;
    int currentCompletions = 0; ///< Successes reported, even of one task twice.
    Engine::OrderedMap<TaskCompletionState> taskStates;

    ParallelTaskGroup() = default;

    /// A `required` of 0 or less means as many as there are tasks.
    ParallelTaskGroup(std::string id, std::vector<std::string> tasks, GateMode mode, int required);

    void AddTaskCompletion(std::string_view taskId, TaskCompletionState state);

    /// Never, under `WeightedScore`.
    bool IsCompleted() const;

    static void Describe(Engine::Type<ParallelTaskGroup>& type);
};

} // namespace ORV
