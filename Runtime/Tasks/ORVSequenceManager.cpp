/*
 * Binds the nodes of a task graph to scene tasks and drives a run along its connections.
 * InitializeFromGraph validates the graph and maps the tasks; StartSequence then follows the start
 * nodes. From there a loop carries the run: Follow picks exits, Execute acts on the node, a
 * started task reports to HandleCompletion, and that follows the exits for its outcome. Listeners
 * may stop, restart or rebind in the middle of this, so run counts up when a run is cleared or
 * interrupted, and code that calls out compares it, or boundGraph, before going on.
 */
#include "Runtime/Tasks/ORVSequenceManager.h"

#include <algorithm>

#include "Engine/Core/Text.h"
#include "Engine/Scene/World.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/BoundGraph.h"
#include "Runtime/Tasks/DataKeys.h"
#include "Runtime/Tasks/TaskDirectory.h"

namespace ORV {

using namespace Engine;

namespace {

/// A task that completes as it starts may rightly go round a few times, as when it fails once and then waits.
constexpr int kMostNesting = 16;

// Retry is tested first, so it takes its own exits whether or not IsFailure covers it. A state
// that is neither a retry nor a failure goes the Success way.
ConnectionType RouteFor(TaskCompletionState state) {
    if (state == TaskCompletionState::FailureWithRetry) return ConnectionType::Retry;
    return IsFailure(state) ? ConnectionType::Failure : ConnectionType::Success;
}

} // namespace

void CriticalFailureDetails::Describe(Type<CriticalFailureDetails>& type) {
    type.Field("reason", &CriticalFailureDetails::reason);
    type.Field("task", &CriticalFailureDetails::task);
    type.Field("time", &CriticalFailureDetails::time);
}

ORVSequenceManager* ORVSequenceManager::NearestTo(const Component& component) {
    // A scene's roots are switched on one by one, so its manager's turn may be yet to come.
    const SceneObject& scene = component.Object().GetScene().Top();
    for (const Include include : {Include::ActiveOnly, Include::Inactive}) {
        if (auto* own = scene.GetComponentInChildren<ORVSequenceManager>(include)) return own;
    }
    return Find<ORVSequenceManager>();
}

OrderedMap<Ref<ORVTask>> ORVSequenceManager::TaskMap() const {
    OrderedMap<Ref<ORVTask>> tasks;
    for (const BoundNode* node : mappedNodes) tasks[node->id] = node->task;
    return tasks;
}

// Gives the ids of graph nodes, not the taskId of their tasks, so the results can be looked up in
// TaskMap.
std::vector<std::string> ORVSequenceManager::ActiveTaskIds() const {
    std::vector<std::string> ids(activeNodes.size());
    std::ranges::transform(activeNodes, ids.begin(), &BoundNode::id);
    return ids;
}

void ORVSequenceManager::StartSequence() {
    if (sequenceActive) return Log().Warning("⚠️ Sequence is already active!");
    if (!taskGraph) return RefuseToStart("❌ Cannot start sequence - no task graph assigned!", "No task graph");
    // Entries in mappedNodes come from Bind and go together with boundGraph in Unbind, so passing
    // this check also means that boundGraph is set.
    if (mappedNodes.empty()) return RefuseToStart("❌ Cannot start sequence - no tasks mapped!", "No tasks mapped");

    ClearRun();
    sequenceActive = true;
    runStartTime = Time::Now();
    // Both copies are for listeners and tasks that stop or rebind the sequence during the calls
    // below: the number shows that the run has changed, and the shared pointer keeps the start
    // nodes alive for the loop.
    const int thisRun = run;
    const auto graph = boundGraph;
    Log().Info("▶️ Starting sequence: {0}", experienceName);
    onSequenceStarted.Raise();

    for (const BoundNode* start : graph->starts) {
        if (run == thisRun) Follow(*start, ConnectionType::Success);
    }
    if (!graph->starts.empty()) return;
    RefuseToStart("❌ No start node found in graph!", "No start node found");
    sequenceActive = false;
}

// Raises no completion event, and leaves the results and shared data readable until the next
// ClearRun.
void ORVSequenceManager::StopSequence() {
    if (!sequenceActive) return;
    Log().Info("⏹️ Stopping sequence");
    Interrupt();
}

void ORVSequenceManager::ReInitialize() {
    // Stopping comes first because Unbind empties activeNodes; after that nothing would tell which
    // tasks to switch off.
    StopSequence();
    InitializeFromGraph();
}

void ORVSequenceManager::EndSequenceWithCriticalFailure(std::string failureReason, std::string failedTaskName) {
    if (!sequenceActive) return Log().Warning("Cannot end sequence - no sequence is active");
    Log().IfOn().Error("🛑 CRITICAL FAILURE - Ending sequence");
    Log().IfOn().Error("   Reason: {0}", failureReason);
    Log().IfOn().Error("   Failed Task: {0}", failedTaskName);

    // Built before failureReason is moved from, two lines down.
    const std::string error = "Critical failure: " + failureReason;
    SetSharedData(DataKeys::kCriticalFailure, true);
    SetSharedData(DataKeys::kCriticalFailureReason, std::move(failureReason));
    SetSharedData(DataKeys::kCriticalFailureTask, std::move(failedTaskName));
    SetSharedData(DataKeys::kCriticalFailureTime, DateTime::Now().ToIso());
    // Interrupt clears sequenceActive before the events are raised, so a listener that reports the
    // failure again gets the warning above rather than a second ending.
    for (const ORVTask* task : Interrupt()) Log().Info("   Disabled task: {0}", task->taskName);

    if (reporter) {
        reporter->CompleteExperienceTracking(false, error);
        Log().Always().Info("ORVSequenceManager: Experience tracking completed (FAILED) for {0}", experienceName);
    }
    onSequenceCompleted.Raise();
    onSequenceError.Raise(error);
    Log().IfOn().Error("🛑 Sequence terminated due to critical failure");
}

bool ORVSequenceManager::HasCriticalFailure() const { return GetSharedData(DataKeys::kCriticalFailure, false); }

std::optional<CriticalFailureDetails> ORVSequenceManager::GetCriticalFailureDetails() const {
    if (!HasCriticalFailure()) return {};
    // The flag may have been set through SetSharedData without the details, in which case each
    // missing one reads Unknown.
    const auto text = [&](std::string_view key) { return GetSharedData<std::string>(key, "Unknown"); };
    return CriticalFailureDetails{text(DataKeys::kCriticalFailureReason), text(DataKeys::kCriticalFailureTask),
                                  text(DataKeys::kCriticalFailureTime)};
}

void ORVSequenceManager::SetSharedData(std::string_view key, const Value& value) {
    sharedSequenceData[key] = value;
    Log().Info("📝 Shared data set: {0} = {1}", key, value);
}

Value ORVSequenceManager::GetSharedData(std::string_view key) const { return sharedSequenceData.Get(key); }

void ORVSequenceManager::HandlePlayerInteraction(std::string_view interactionName) {
    if (!sequenceActive) return;
    // The first active task that lists the name gets the interaction, in the order the tasks
    // became active. The signal may complete that task and so change activeNodes, which is why the
    // loop is left right after it.
    for (const BoundNode* node : activeNodes) {
        ORVTask* task = node->task;
        if (!task || !task->ListsInteraction(interactionName)) continue;
        task->SignalInteraction(interactionName);
        return Log().Info("Forwarded interaction '{0}' to task {1}", interactionName, task->taskName);
    }
    Log().IfOn().Warning("No active task found to handle interaction: {0}", interactionName);
}

void ORVSequenceManager::HandlePlayerTriggerEnter(std::string_view triggerName) {
    // For a trigger called Door, the task has to list TriggerEnter_Door.
    HandlePlayerInteraction(Format("TriggerEnter_{0}", triggerName));
}

void ORVSequenceManager::HandlePlayerTriggerExit(std::string_view triggerName) {
    HandlePlayerInteraction(Format("TriggerExit_{0}", triggerName));
}

void ORVSequenceManager::DebugTaskMapping() const {
    const Logger log = Log().Always();
    log.Info("=== TASK MAPPING DEBUG ===");
    log.Info("Graph: {0}", taskGraph ? taskGraph->graphName : "NULL");
    log.Info("Task nodes in graph: {0}", taskGraph ? CountOf(taskGraph->taskNodes) : 0);
    log.Info("Tasks mapped: {0}", MappedTaskCount());
    const auto taskMap = TaskMap();
    for (const auto& [nodeId, task] : taskMap) {
        if (task) log.Info("✅ Node {0} -> Task '{1}' on '{2}'", nodeId, task->taskName, task->Name());
    }
    if (!taskGraph) return;
    for (const TaskNodeData& node : taskGraph->taskNodes) {
        if (!taskMap.Contains(node.nodeId))
            log.Info("❌ Unmapped: Node '{0}' (taskName: '{1}')", node.nodeName, node.taskName);
    }
}

void ORVSequenceManager::DebugCriticalFailure() const {
    const Logger log = Log().Always();
    log.Info("=== CRITICAL FAILURE STATUS ===");
    log.Info("Has Critical Failure: {0}", HasCriticalFailure());
    if (const auto details = GetCriticalFailureDetails()) {
        log.Info("Reason: {0}", details->reason);
        log.Info("Task: {0}", details->task);
        log.Info("Timestamp: {0}", details->time);
    }
}

void ORVSequenceManager::Describe(Type<ORVSequenceManager>& type) {
    type.Group("Graph Configuration");
    type.Field("taskGraph", &ORVSequenceManager::taskGraph);

    type.Group("Sequence Settings");
    type.Field("experienceId", &ORVSequenceManager::experienceId);
    type.Field("experienceName", &ORVSequenceManager::experienceName);
    type.Field("autoStartSequence", &ORVSequenceManager::autoStartSequence);
    type.Field("logEvents", &ORVSequenceManager::logEvents);

    type.Group("Task Mode Settings");
    type.Field("defaultTaskMode", &ORVSequenceManager::defaultTaskMode);

    type.Group("Events");
    type.Field("onSequenceStarted", &ORVSequenceManager::onSequenceStarted).Tooltip("Called when the sequence starts");
    type.Field("onTaskCompleted", &ORVSequenceManager::onTaskCompleted)
        .Tooltip("Called when a task completes with completion data");
    type.Field("onSequenceCompleted", &ORVSequenceManager::onSequenceCompleted)
        .Tooltip("Called when the sequence completes");
    type.Field("onSequenceError", &ORVSequenceManager::onSequenceError).Tooltip("Called when a sequence error occurs");

    type.Property("ExperienceId", &ORVSequenceManager::ExperienceId);
    type.Property("ExperienceName", &ORVSequenceManager::ExperienceName);
    type.Property("TaskGraph", &ORVSequenceManager::TaskGraph);
    type.Property("IsSequenceActive", &ORVSequenceManager::IsSequenceActive);
    type.Property("RunStartTime", &ORVSequenceManager::RunStartTime);
    type.Property("MappedTaskCount", &ORVSequenceManager::MappedTaskCount);
    type.Property("TaskMap", &ORVSequenceManager::TaskMap);
    type.Property("ActiveTaskIds", &ORVSequenceManager::ActiveTaskIds);
    type.Property("CompletedTasks", &ORVSequenceManager::CompletedTasks);

    type.Operation("StartSequence", &ORVSequenceManager::StartSequence);
    type.Operation("StopSequence", &ORVSequenceManager::StopSequence);
    type.Operation("ReInitialize", &ORVSequenceManager::ReInitialize);
    type.Operation("EndSequenceWithCriticalFailure", &ORVSequenceManager::EndSequenceWithCriticalFailure);
    type.Operation("HasCriticalFailure", &ORVSequenceManager::HasCriticalFailure);
    type.Operation("GetCriticalFailureDetails", &ORVSequenceManager::GetCriticalFailureDetails);
    type.Operation("SetSharedData", &ORVSequenceManager::SetSharedData);
    // GetSharedData also has a form with a fallback value, so a lambda picks this one where a
    // plain member pointer would be ambiguous.
    type.Operation("GetSharedData",
                   [](ORVSequenceManager& self, std::string_view key) { return self.GetSharedData(key); });
    type.Operation("GetAllSharedData", &ORVSequenceManager::GetAllSharedData);
    type.Operation("HandlePlayerInteraction", &ORVSequenceManager::HandlePlayerInteraction);
    type.Operation("HandlePlayerTriggerEnter", &ORVSequenceManager::HandlePlayerTriggerEnter);
    type.Operation("HandlePlayerTriggerExit", &ORVSequenceManager::HandlePlayerTriggerExit);
    type.Operation("DebugTaskMapping", &ORVSequenceManager::DebugTaskMapping);
    type.Operation("DebugCriticalFailure", &ORVSequenceManager::DebugCriticalFailure);

    type.Command("Re-Initialize", &ORVSequenceManager::ReInitialize);
    type.Command("Debug Task Mapping", &ORVSequenceManager::DebugTaskMapping);
    type.Command("Check Critical Failure Status", &ORVSequenceManager::DebugCriticalFailure);
}

void ORVSequenceManager::OnCreate() {
    if (experienceId.empty()) {
        experienceId = Object().GetScene().Name();
        Log().Warning("No experienceId set. Using scene name: {0}", experienceId);
    }
    // Has to follow the fallback for the id: in a scene called Lab with both fields empty, both
    // become Lab.
    if (experienceName.empty()) experienceName = experienceId;
    if (!taskGraph) Log().Error("TaskGraph is null! Sequence Manager cannot function without a task graph.");
}

void ORVSequenceManager::OnStart() {
    hub = ORVManager::Existing();
    reporter = ORVReporter::Existing();
    if (hub) hub->RegisterSequenceManager(this);
    if (reporter) {
        reporter->StartExperienceTracking(experienceId, experienceName);
        Log().Always().Info("ORVSequenceManager: Started experience tracking for {0} ({1})", experienceName,
                            experienceId);
    }
    InitializeFromGraph();
    if (autoStartSequence && taskGraph) StartSequence();
}

void ORVSequenceManager::OnDestroy() {
    ++run;
    Unbind();
    if (hub) hub->UnregisterSequenceManager(this);
}

void ORVSequenceManager::InitializeFromGraph() {
    const auto graph = taskGraph;
    if (!graph) return Log().Error("Cannot initialize - TaskGraph is null!");
    Log().Info("🚀 Initializing sequence from graph: {0}", graph->graphName);
    // The old binding goes before validation, so a graph that fails it leaves no mapped tasks and
    // StartSequence refuses to run.
    Unbind();
    ClearRun();

    if (const auto errors = graph->ValidateGraph(); !errors.empty()) {
        Log().Error("❌ Graph validation failed with {0} errors:", errors.size());
        for (const std::string& error : errors) Log().Error("  - {0}", error);
        return;
    }
    boundGraph = std::make_shared<BoundGraph>(*graph);
    MapTasksToNodes(*graph);
}

void ORVSequenceManager::MapTasksToNodes(const TaskGraphData& graph) {
    TaskDirectory directory;
    if (!directory.Load()) return;

    const auto bound = boundGraph;
    std::vector<std::string> successes;
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < graph.taskNodes.size(); ++i) {
        const TaskNodeData& record = graph.taskNodes[i];
        if (ORVTask* task = directory.Find(record.taskName)) {
            // Relies on BoundGraph placing the task nodes first and in the graph's order, so that
            // index i means the same node in both.
            Bind(bound->nodes[i], *task);
            if (bound != boundGraph) return; // A listener of the task's mode has bound the graph again.
            if (logEvents) successes.push_back(LogLine("✅ '{0}' -> '{1}'", record.taskName, task->Name()));
        } else {
            // A missing task does not end the mapping. The node stays without a task, and a path
            // that reaches it ends with an error in StartTaskOf.
            failures.push_back(LogLine("Task node '{0}' (taskName: '{1}') - no matching scene task found",
                                       record.nodeName, record.taskName));
        }
    }

    if (!successes.empty()) Log().Info("🔗 Successful mappings:\n{0}", Verbatim{Join(successes, "\n")});
    if (failures.empty()) {
        return Log().Info("🎯 Task mapping complete: {0}/{1} tasks successfully mapped", MappedTaskCount(),
                          graph.taskNodes.size());
    }
    Log().Error("❌ Failed to map {0} task nodes:\n{1}", failures.size(), Verbatim{Join(failures, "\n")});
    Log().Error("💡 Available scene task names: [{0}]", Join(directory.Names(), ", "));
}

void ORVSequenceManager::Bind(BoundNode& node, ORVTask& task) {
    const auto graph = boundGraph;
    node.task = &task;
    // Added before SetMode: if a listener rebinds there, its Unbind drops this node, whereas a
    // later push would add a node of the old graph to the new list.
    mappedNodes.push_back(&node);
    task.SetMode(defaultTaskMode);
    task.SetEnabled(false);
    if (graph != boundGraph) return; // A listener of the task's mode has bound the graph again.
    // The captured graph keeps node alive for as long as the listener exists.
    task.onTaskCompleted.Add(this, [this, graph, &node](const TaskCompletionData& report) {
        if (graph == boundGraph) HandleCompletion(node, report); // An earlier listener may have bound again.
    });
}

void ORVSequenceManager::Unbind() {
    // mappedNodes holds plain pointers into boundGraph, so the listeners are removed and the list
    // emptied before the graph is let go.
    for (const BoundNode* node : mappedNodes) {
        if (node->task) node->task->onTaskCompleted.Remove(this);
    }
    mappedNodes.clear();
    activeNodes.clear();
    boundGraph = nullptr;
}

void ORVSequenceManager::ClearRun() {
    ++run;
    activeNodes.clear();
    completedTasks.clear();
    // Shared data goes too, so a critical failure from the last run does not end the next one at
    // its first completion.
    sharedSequenceData.Clear();
}

void ORVSequenceManager::Follow(const BoundNode& from, ConnectionType wanted) {
    const int thisRun = run;
    bool found = false;
    // Every matching exit is taken in turn, so two Success exits start two tasks side by side.
    // After a run change the function returns without reading from again, as its graph may have
    // been replaced.
    for (const BoundNode::Exit& exit : from.exits) {
        if (!exit.IsTakenFor(wanted)) continue;
        found = true;
        ExecuteUnlessLooping(*exit.to);
        if (run != thisRun) return;
    }
    if (!found) Log().Info("🔚 No connections found for {0} with type {1} - sequence may be complete", from.id, wanted);
}

// Stops a graph that circles without waiting. A task that completes inside StartTask comes back
// here through HandleCompletion and Follow while the earlier call is still on the stack, and
// nesting counts those calls. With 16 open, the next entry sets isLooping, which also turns away
// other exits to this node while the stack unwinds. Once nesting is back at 0, the node can be
// used again. A loop through tasks that wait for the user does not build up, since the earlier
// calls have returned by then.
void ORVSequenceManager::ExecuteUnlessLooping(BoundNode& node) {
    if (node.isLooping) return;
    if (node.nesting == kMostNesting) {
        node.isLooping = true;
        return Log().Error("❌ Endless loop at node {0} ({1}) - stopping this path", node.name, node.id);
    }
    ++node.nesting;
    Guarded([&] { Execute(node); });
    if (--node.nesting == 0) node.isLooping = false;
}

void ORVSequenceManager::Execute(const BoundNode& node) {
    Log().Info("🎯 Executing node: {0} (Type: {1})", node.name, node.type);
    switch (node.type) {
    case NodeType::Task:
        return StartTaskOf(node);
    case NodeType::Start:
        return Follow(node, ConnectionType::Success);
    case NodeType::End:
        return ReachEnd(node);
    case NodeType::Gate:
    case NodeType::Checkpoint:
    case NodeType::Branch:
        return Log().Warning("⚠️ {0} nodes not yet implemented: {1}", node.type, node.name);
    }
    Log().Error("❌ Unknown node type: {0}", node.type);
}

void ORVSequenceManager::StartTaskOf(const BoundNode& node) {
    ORVTask* task = node.task;
    if (!task) return Log().Error("❌ Cannot execute task node - No mapped task for node ID: {0}", node.id);
    // Entered before StartTask, because a task that completes at once is erased again by
    // HandleCompletion; added later, it would stay listed as active. Two paths reaching the same
    // node share one entry.
    if (!Contains(activeNodes, &node)) activeNodes.push_back(&node);
    task->SetEnabled(true);
    task->StartTask();
    Log().Info("▶️ Started task: {0} ({1})", task->taskName, node.id);
}

void ORVSequenceManager::HandleCompletion(const BoundNode& node, const TaskCompletionData& report) {
    // Tasks can also complete outside a run, as in exploration after a stop; those reports are
    // dropped.
    if (!sequenceActive) return;
    // A critical failure flagged in the shared data ends the run at the next completion, before
    // that completion is recorded or followed.
    if (const auto failure = GetCriticalFailureDetails())
        return EndSequenceWithCriticalFailure(failure->reason, failure->task);

    const int thisRun = run;
    Log().Info("✅ Task completed: {0} -> {1}", report.taskId, report.completionState);
    std::erase(activeNodes, &node);
    // Done before an exit is followed: a Retry exit may lead back to this node and switch the task
    // on again, which a later call would undo.
    if (node.task) node.task->SetEnabled(false);
    Record(node, report);
    onTaskCompleted.Raise(report);
    if (run != thisRun) return;

    // Stored before Follow, so tasks started next can read it. A report from task valve with the
    // key pressure is kept as valve_pressure.
    for (const auto& [key, value] : report.data) SetSharedData(report.taskId + "_" + key, value);
    Follow(node, RouteFor(report.completionState));
}

void ORVSequenceManager::Record(const BoundNode& node, const TaskCompletionData& report) {
    // Adds one entry per completion, so a task that fails twice with a retry and then succeeds has
    // three.
    TaskTiming& timing = completedTasks.emplace_back();
    timing.taskId = report.taskId;
    timing.taskName = node.task ? node.task->taskName : "Unknown";
    timing.duration = report.completionTime;
    timing.wasSuccessful = IsSuccessful(report.completionState);
    timing.failureReason = report.failureReason;
    timing.attemptCount = report.attemptCount;
    if (reporter) reporter->RecordTaskPerformance(timing, experienceId, experienceName);
}

void ORVSequenceManager::ReachEnd(const BoundNode& node) {
    Log().Info("🏁 Sequence complete: {0}", node.endMessage);
    // Cleared before the event, so that a listener can call StartSequence without being refused as
    // already active.
    sequenceActive = false;
    if (reporter) {
        reporter->CompleteExperienceTracking(true, "Sequence completed");
        Log().Always().Info("ORVSequenceManager: Experience tracking completed for {0}", experienceName);
    }
    onSequenceCompleted.Raise();
}

// Settles the run's own state first and touches the tasks last. With sequenceActive off, a
// completion raised by switching a task off is dropped. The tasks are copied out of the nodes
// beforehand, because a listener may rebind and release the graph in between.
std::vector<ORVTask*> ORVSequenceManager::Interrupt() {
    ++run;
    sequenceActive = false;
    std::vector<ORVTask*> running;
    for (const BoundNode* node : std::exchange(activeNodes, {})) {
        if (node->task) running.push_back(node->task);
    }
    for (ORVTask* task : running) task->SetEnabled(false);
    return running;
}

void ORVSequenceManager::RefuseToStart(std::string_view message, const std::string& error) {
    Log().Error(message);
    onSequenceError.Raise(error);
}

} // namespace ORV
