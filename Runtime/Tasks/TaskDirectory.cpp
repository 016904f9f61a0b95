/*
 * Gathers the scenes' tasks and maps them by name. `Load` has to run once before the lookups,
 * which return borrowed pointers to tasks that the scenes own.
 */
#include "Runtime/Tasks/TaskDirectory.h"

#include <set>

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

bool TaskDirectory::Load() {
    tasks = FindAll<ORVTask>(Include::Inactive);
    if (tasks.empty()) {
        LogError("❌ No ORVTask components found in scene!");
        return false;
    }

    // A set, so that three tasks of one name log two errors below but count as one duplicated
    // name.
    std::set<std::string> duplicated;
    // The map's memory is monotonic and would keep every outgrown bucket array, so it is sized
    // once.
    tasksByName.reserve(tasks.size());
    for (ORVTask* task : tasks) {
        if (task->taskName.empty()) {
            LogWarning("⚠️ Task on '{0}' has empty taskName. This task cannot be mapped.", task->Name());
        } else if (!tasksByName.try_emplace(task->taskName, task).second) {
            LogError("❌ Duplicate taskName found: '{0}' - Scene mapping will fail!", task->taskName);
            duplicated.insert(task->taskName);
        }
    }
    if (!duplicated.empty()) LogError("❌ Cannot map tasks - {0} duplicate task names found!", duplicated.size());
    return duplicated.empty();
}

ORVTask* TaskDirectory::Find(const std::string& taskName) const {
    const auto found = tasksByName.find(taskName);
    return found == tasksByName.end() ? nullptr : found->second;
}

// Reads the list, not the map, so a shared name appears once for each of its tasks.
std::vector<std::string> TaskDirectory::Names() const {
    std::vector<std::string> names;
    for (const ORVTask* task : tasks) {
        if (!task->taskName.empty()) names.push_back(task->taskName);
    }
    return names;
}

} // namespace ORV
