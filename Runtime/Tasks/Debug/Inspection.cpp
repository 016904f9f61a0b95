/*
 * Answers the questions both debug tools ask about a task and its manager: which node it is bound
 * to, which graph is assigned and what state it is in.
 */
#include "Runtime/Tasks/Debug/Inspection.h"

namespace ORV::Inspection {

using namespace Engine;

std::optional<std::string> NodeOf(const ORVTask& task, const ORVSequenceManager& manager) {
    for (const auto& [nodeId, bound] : manager.TaskMap()) {
        if (bound == &task) return nodeId;
    }
    return {};
}

std::string GraphNameOf(const ORVSequenceManager& manager) {
    return manager.taskGraph ? manager.taskGraph->graphName : "NONE";
}

void LogFlagsOf(const ORVTask& task) {
    // These strings must match the task's field names.
    for (const char* flag : {"isActive", "isCompleted"}) LogInfo("  {0}: {1}", flag, FieldByName<bool>(task, flag));
}

void LogObjectStateOf(const ORVTask& task) { LogInfo("  Object active: {0}", task.Object().IsActive()); }

} // namespace ORV::Inspection
