/*
 * Logs on request what a sequence manager is doing and why a given task may not be reaching it,
 * and can make the manager initialize again. Each request can come as an operation or as a command
 * and runs the same method. All of them need a manager, either assigned in the scene or found at
 * start, and log an error without one. The check of a single task first looks for its node in the
 * manager's map and then logs the task's own state, whichever way the search went.
 */
#include "Runtime/Tasks/Debug/SequenceManagerDebugHelper.h"

#include "Runtime/Tasks/Debug/Inspection.h"

using namespace Engine;
using namespace ORV;

namespace {

// Being in the map and being listened to are separate matters, so a mapped task is also tested for
// listeners. The count covers listeners of any origin, so a number above zero does not prove that
// the manager is among them.
void LogBound(const ORVTask& task, const std::string& nodeId) {
    LogInfo("✓ Task IS in sequence manager map (nodeId: {0})", nodeId);
    LogInfo("  onTaskCompleted listeners: {0}", task.onTaskCompleted.Count());
    if (task.onTaskCompleted.Count() > 0) return;
    LogError("  ✗ NO LISTENERS! Sequence manager didn't subscribe to this task.");
    LogError("     This usually means MapTasksToNodes() failed.");
}

// Lists possible causes without testing for them; the task name is included so that it can be
// compared with the names in the graph.
void LogUnbound(const ORVTask& task) {
    LogError("✗ Task NOT in sequence manager map!");
    LogError("   Possible reasons:");
    LogError("   1. taskName '{0}' doesn't match any graph node", task.taskName);
    LogError("   2. Graph not loaded or InitializeFromGraph() not called");
    LogError("   3. Duplicate task names in scene");
}

} // namespace

void SequenceManagerDebugHelper::DebugSequenceState() const {
    if (!sequenceManager) return LogError("No sequence manager assigned or found!");
    const ORVSequenceManager& manager = *sequenceManager;
    LogInfo("=== SEQUENCE MANAGER DEBUG ===");
    LogInfo("Manager: {0}", manager.Name());
    LogInfo("Graph: {0}", Inspection::GraphNameOf(manager));
    LogInfo("Sequence Active: {0}", manager.IsSequenceActive());
    LogInfo("Task Map Size: {0}", manager.MappedTaskCount());
    for (const auto& [nodeId, task] : manager.TaskMap()) {
        // An entry whose task is gone is skipped, so fewer lines may follow than the map size
        // above suggests.
        if (task) LogInfo("  [{0}] → '{1}' on {2}", nodeId, task->taskName, task->Name());
    }
    LogInfo("Active Tasks: {0}", manager.ActiveTaskIds().size());
    for (const std::string& nodeId : manager.ActiveTaskIds()) LogInfo("  Active: {0}", nodeId);
    LogInfo("Completed Tasks: {0}", manager.CompletedTasks().size());
    for (const TaskTiming& timing : manager.CompletedTasks())
        LogInfo("  Completed: '{0}' ({1})", timing.taskName, timing.wasSuccessful ? "SUCCESS" : "FAILED");
}

// The task is tested before the manager, so with both missing just the first is reported.
void SequenceManagerDebugHelper::CheckSpecificTask() const {
    if (!taskToInspect) return LogError("No task assigned to inspect!");
    if (!sequenceManager) return LogError("No sequence manager found!");
    const ORVTask& task = *taskToInspect;
    LogInfo("=== INSPECTING TASK: '{0}' ===", task.taskName);
    if (const auto nodeId = Inspection::NodeOf(task, *sequenceManager)) LogBound(task, *nodeId);
    else LogUnbound(task);

    LogInfo("Task Component State:");
    LogInfo("  Enabled: {0}", task.IsEnabled());
    Inspection::LogObjectStateOf(task);
    Inspection::LogFlagsOf(task);
}

// Acts on the manager directly, whether or not a sequence is active at the time.
void SequenceManagerDebugHelper::ForceInitialize() {
    if (!sequenceManager) return LogError("No sequence manager!");
    LogInfo("Forcing sequence manager re-initialization...");
    sequenceManager->ReInitialize();
}

void SequenceManagerDebugHelper::Describe(Type<SequenceManagerDebugHelper>& type) {
    using Self = SequenceManagerDebugHelper;
    type.Field("sequenceManager", &Self::sequenceManager).Tooltip("This scene's when left empty");
    type.Field("taskToInspect", &Self::taskToInspect);

    type.Operation("DebugSequenceState", &Self::DebugSequenceState);
    type.Operation("CheckSpecificTask", &Self::CheckSpecificTask);
    type.Operation("ForceInitialize", &Self::ForceInitialize);

    type.Command("Debug Sequence State", &Self::DebugSequenceState);
    type.Command("Check Specific Task", &Self::CheckSpecificTask);
    type.Command("Force Initialize Sequence", &Self::ForceInitialize);
}

// An assigned manager is kept; the search fills an empty field alone. Until this has run, requests
// with an empty field end in the error about a missing manager.
void SequenceManagerDebugHelper::OnStart() {
    if (!sequenceManager) sequenceManager = ORVSequenceManager::NearestTo(*this);
}
