/*
 * Watches the task on its own object and logs its events, its status and whether the sequence
 * manager knows it. Creation looks up the task and the nearest manager and attaches the listeners;
 * start logs a first status, and updates repeat it. The menu commands send a pass or fail signal
 * by hand during play. Without a task the component reports that once at creation and then stays
 * quiet, while a missing manager just shortens the output.
 */
#include "Runtime/Tasks/Debug/ORVTaskDiagnostic.h"

#include "Engine/Scene/Scene.h"
#include "Runtime/Tasks/Debug/Inspection.h"

using namespace Engine;
using namespace ORV;

void ORVTaskDiagnostic::Describe(Type<ORVTaskDiagnostic>& type) {
    type.Command("Test SignalPass", &ORVTaskDiagnostic::TestSignalPass);
    type.Command("Test SignalFail", &ORVTaskDiagnostic::TestSignalFail);
    type.Command("Force Log Status", &ORVTaskDiagnostic::ForceLogStatus);
}

void ORVTaskDiagnostic::OnCreate() {
    task = GetComponent<ORVTask>();
    sequenceManager = ORVSequenceManager::NearestTo(*this);
    // Listeners are attached after this check, so their handlers can use the task without testing
    // it first.
    if (!task) return LogError("[{0}] No ORVTask found!", Name());

    task->onTaskStarted.Add(this, [this] { LogInfo(">>> TASK STARTED: '{0}' <<<", task->taskName); });
    task->onTaskCompleted.Add(this, &ORVTaskDiagnostic::OnTaskCompleted);
    task->onStateChanged.Add(this, [this](const std::string& state) {
        LogInfo(">>> TASK STATE CHANGED: '{0}' → {1} <<<", task->taskName, state);
    });
    LogInfo("=== ORVTaskDiagnostic initialized on '{0}' ===", Name());
}

void ORVTaskDiagnostic::OnStart() {
    if (!task) return;
    ForceLogStatus();
    if (!sequenceManager) return LogError("✗ NO SEQUENCE MANAGER FOUND IN SCENE!");
    LogInfo("✓ Found SequenceManager: {0}", sequenceManager->Name());
    LogInfo("  Graph assigned: {0}", Inspection::GraphNameOf(*sequenceManager));
}

void ORVTaskDiagnostic::OnUpdate() {
    constexpr int kFramesPerStatus = 300;
    // Counts the engine's frames rather than its own, so all diagnostics report in the same frame:
    // 300, 600, 900 and so on. At 60 frames a second that is every five seconds.
    if (Time::Frame() % kFramesPerStatus == 0) ForceLogStatus();
}

void ORVTaskDiagnostic::TestSignalPass() {
    if (AnnounceTest("SignalPass")) task->SignalPass();
}

void ORVTaskDiagnostic::TestSignalFail() {
    if (AnnounceTest("SignalFail")) task->SignalFail("test_failure");
}

void ORVTaskDiagnostic::ForceLogStatus() const {
    if (!task) return;
    LogInfo("=== Task Status: '{0}' ===", task->taskName);
    LogInfo("  taskId: {0}", task->taskId);
    LogInfo("  taskName: {0}", task->taskName);
    Inspection::LogFlagsOf(*task);
    LogInfo("  Component enabled: {0}", task->IsEnabled());
    Inspection::LogObjectStateOf(*task);
    LogInfo("  onTaskCompleted listeners: {0}", task->onTaskCompleted.AuthoredCount());
    if (sequenceManager) LogMapping();
}

// Checked before the signal is sent, so a scene that holds templates is left unchanged. The
// announcement is logged even if there is no task, in which case the false result stops the caller
// from dereferencing it.
bool ORVTaskDiagnostic::AnnounceTest(std::string_view signal) const {
    if (Object().GetScene().HoldsTemplates()) {
        LogWarning("Only works in play mode");
        return false;
    }
    LogInfo("=== MANUAL TEST: Calling {0}() ===", signal);
    return task != nullptr;
}

// Needs both the task and the manager; ForceLogStatus has tested both by the time it calls this.
void ORVTaskDiagnostic::LogMapping() const {
    if (const auto nodeId = Inspection::NodeOf(*task, *sequenceManager))
        return LogInfo("  ✓ Task IS mapped in sequence manager (nodeId: {0})", *nodeId);
    LogError("  ✗ Task NOT FOUND in sequence manager's taskMap!");
    LogError("     This means the task name '{0}' doesn't match any graph node.", task->taskName);
    LogError("     Or InitializeFromGraph() hasn't been called yet.");
}

// Reports what the task handed over, then whether a manager exists and is running a sequence. It
// reads the manager's state at the moment of the event and does not confirm that the completion
// was processed.
void ORVTaskDiagnostic::OnTaskCompleted(const TaskCompletionData& report) const {
    LogInfo(">>> TASK COMPLETED: '{0}' <<<", task->taskName);
    LogInfo("    State: {0}", report.completionState);
    LogInfo("    Time: {0}s", report.completionTime);
    LogInfo("    Failure: {0}", report.failureReason);
    LogInfo("    Attempts: {0}", report.attemptCount);
    LogInfo("    Listeners on event: {0}", task->onTaskCompleted.AuthoredCount());
    if (!sequenceManager) return LogError("    ✗ NO SEQUENCE MANAGER - completion won't be processed!");

    LogInfo("    ✓ Sequence manager exists, should have received completion");
    LogInfo("    Sequence active: {0}", sequenceManager->IsSequenceActive());
    if (!sequenceManager->IsSequenceActive())
        LogError("    ✗ SEQUENCE NOT ACTIVE! Task completed but sequence isn't running.");
}
