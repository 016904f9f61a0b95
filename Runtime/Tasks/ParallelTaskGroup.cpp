/*
 * Keeps the tally that decides whether a gate has been passed. Each report feeds a running counter
 * and a map of latest states, and the completion test reads one or the other, depending on the
 * gate's mode.
 */
#include "Runtime/Tasks/ParallelTaskGroup.h"

#include <algorithm>

#include "Engine/Core/Lists.h"

namespace ORV {

using namespace Engine;

// `taskIds` is declared before `requiredCompletions`, so it is already filled when counted here;
// `tasks` has been moved from by then.
ParallelTaskGroup::ParallelTaskGroup(std::string id, std::vector<std::string> tasks, GateMode mode, int required)
    : groupId(std::move(id)), taskIds(std::move(tasks)), gateMode(mode),
      requiredCompletions(required > 0 ? required : CountOf(taskIds)) {}

void ParallelTaskGroup::AddTaskCompletion(std::string_view taskId, TaskCompletionState state) {
    taskStates[taskId] = state;
    if (IsSuccessful(state)) ++currentCompletions;
}

bool ParallelTaskGroup::IsCompleted() const {
    if (gateMode == GateMode::AnyRequired) return currentCompletions >= 1;
    if (gateMode == GateMode::CountRequired) return currentCompletions >= requiredCompletions;
    const auto succeeded = [](const auto& entry) { return IsSuccessful(entry.second); };
    // Goes by the latest states, so a success that is later reported as a failure no longer counts
    // here, while the counter keeps it. A group without tasks is complete at once, as 0 equals 0.
    return gateMode == GateMode::AllRequired && std::ranges::count_if(taskStates, succeeded) == CountOf(taskIds);
}

void ParallelTaskGroup::Describe(Type<ParallelTaskGroup>& type) {
    type.Field("groupId", &ParallelTaskGroup::groupId);
    type.Field("taskIds", &ParallelTaskGroup::taskIds);
    type.Field("gateMode", &ParallelTaskGroup::gateMode);
    type.Field("requiredCompletions", &ParallelTaskGroup::requiredCompletions);
    type.Field("currentCompletions", &ParallelTaskGroup::currentCompletions);
    type.Field("taskStates", &ParallelTaskGroup::taskStates);

    type.Operation("AddTaskCompletion", &ParallelTaskGroup::AddTaskCompletion);
    type.Operation("IsCompleted", &ParallelTaskGroup::IsCompleted);
}

} // namespace ORV
