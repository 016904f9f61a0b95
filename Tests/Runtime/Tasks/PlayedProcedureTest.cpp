/*
 * Runs a complete repair procedure from JSON, with scripts that act as the player and read the
 * program's log. The graph decides which task follows which outcome, and the scene supplies the
 * tasks, the sequence manager and the diagnostic components. In a script, `call` invokes a
 * component's method, `command` runs one of its editor commands, and the number after `until` is
 * the time in seconds the text may take to appear. Script lines depend on the ones before them,
 * since each signal changes which tasks are active.
 */
#include "Tests/Support/Program.h"

namespace Tests {
namespace {

// Two branches start together: gloves alone, and weigh, mix, cure in a row. Gloves has no
// connection for success, so passing it ends its branch but not the run, while failing it leads
// straight to "Scrapped". Cure is the one task that can reach either end node. A taskName here has
// to equal the taskName of an ORVTask in the scene for the two to be matched.
constexpr std::string_view kGraph = R"({"type": "TaskGraphData", "graphName": "Repair",
    "startNodes": [{"nodeId": "start"}, {"nodeId": "also"}],
    "taskNodes": [{"nodeId": "gloves", "taskName": "Gloves"}, {"nodeId": "weigh", "taskName": "Weigh"},
                  {"nodeId": "mix", "taskName": "Mix"}, {"nodeId": "cure", "taskName": "Cure"}],
    "endNodes": [{"nodeId": "good", "endMessage": "Repaired"}, {"nodeId": "bad", "endMessage": "Scrapped"}],
    "connections": [{"outputNodeId": "start", "inputNodeId": "gloves"},
                    {"outputNodeId": "also", "inputNodeId": "weigh"},
                    {"outputNodeId": "weigh", "inputNodeId": "mix"},
                    {"outputNodeId": "mix", "inputNodeId": "cure"},
                    {"outputNodeId": "cure", "inputNodeId": "good"},
                    {"outputNodeId": "cure", "inputNodeId": "bad", "connectionType": "Failure"},
                    {"outputNodeId": "gloves", "inputNodeId": "bad", "connectionType": "Failure"}]})";

// The tasks differ on purpose: Gloves has two attempts, Weigh judges a number, Mix wants its
// interactions in order and has no retries, and Cure runs out after 5 seconds. Spare appears in no
// graph node, which gives the diagnostics an unmapped task to complain about, while the mapping
// still counts 4 of 4.
constexpr std::string_view kScene = R"([
    {"name": "Sequence", "components": [
        {"type": "ORVSequenceManager", "taskGraph": "Repair.asset.json", "defaultTaskMode": "Evaluation"},
        {"type": "SequenceManagerDebugHelper", "taskToInspect": "Gloves"}]},
    {"name": "Gloves", "components": [
        {"type": "ORVTask", "taskName": "Gloves", "taskId": "g", "maxRetryAttempts": 2, "enableDebugLogging": true},
        {"type": "ORVTaskCompletionTracker"}, {"type": "ORVTaskDiagnostic"}]},
    {"name": "Weigh", "components": [
        {"type": "ORVTask", "taskName": "Weigh", "taskId": "w", "completionMode": "ValueCheck", "targetValue": 40}]},
    {"name": "Mix", "components": [
        {"type": "ORVTask", "taskName": "Mix", "taskId": "m", "completionMode": "Interaction", "allowRetries": false,
         "requireInteractionOrder": true,
         "requiredInteractions": [{"interactionId": "pour"}, {"interactionId": "stir"}]},
        {"type": "ORVAutoPrerequisiteValidator", "prerequisiteTaskNames": ["Gloves"], "enableDebugLogging": true}]},
    {"name": "Cure", "components": [{"type": "ORVTask", "taskName": "Cure", "taskId": "c", "timeLimit": 5}]},
    {"name": "Spare", "components": [{"type": "ORVTask", "taskName": "Spare"}, {"type": "ORVTaskDiagnostic"},
                                     {"type": "SequenceManagerDebugHelper", "taskToInspect": "Spare"}]}])";

/// A procedure written as files and played by the real program. Each `until` is an expectation.
struct PlayedProcedureTest : ProgramTest {
    // The scene refers to the graph by this file name, so the file has to be written before the
    // scene is played.
    PlayedProcedureTest() { content.Write("Repair.asset.json", kGraph); }

    // The exit status is the whole verdict. The program's output is attached to a failure, because
    // the log shows how far the script got.
    void ExpectToPlay(std::string_view script) const {
        const Outcome outcome = PlayScene(kScene, script);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
};

// Weigh receives 45 against a target of 40, so it ends with SuccessWithError once the value has
// stood still, and that still follows the ordinary connection to Mix. The manager can forward
// "pour" to Mix because the rejected "stir" left the task waiting for its first interaction. The
// validator lets Mix go on since Gloves was passed on its second attempt.
TEST_F(PlayedProcedureTest, AStudentWhoSlipsOnceStillFinishes) {
    ExpectToPlay(R"(
        until 0 No experienceId set. Using scene name: Test
        until 0 🎯 Task mapping complete: 4/4 tasks successfully mapped
        until 0 ▶️ Started task: Gloves (gloves)
        until 0 ▶️ Started task: Weigh (weigh)
        call Gloves ORVTask.SignalFail "torn"
        until 0 Task 'Gloves' failed (attempt 1/2). Retrying internally...
        call Gloves ORVTask.SignalPass
        until 0 ✅ Task completed: g -> Success
        until 0 🔚 No connections found for gloves with type Success - sequence may be complete
        call Weigh ORVTask.SubmitValue 45
        until 3 ✅ Task completed: w -> SuccessWithError
        call Mix ORVTask.SignalInteraction "stir"
        until 0 Wrong interaction order in Mix. Expected index 0, got 1
        call Sequence ORVSequenceManager.HandlePlayerInteraction "pour"
        until 0 [Mix] ✓ All prerequisites met - task may proceed
        until 0 Forwarded interaction 'pour' to task Mix
        call Mix ORVTask.SignalInteraction "stir"
        call Cure ORVTask.SignalPass
        until 0 🎯 Executing node: End (Type: End)
        until 0 🏁 Sequence complete: Repaired)");
}

// Both runs end at "Scrapped" by different routes. In the first, the second torn glove uses up the
// budget of 2. In the second, Gloves is left open and Cure gets no signal, so its limit of 5
// seconds expires within the 6 allowed, and a timeout follows the Failure connection too.
TEST_F(PlayedProcedureTest, ASpentBudgetAndATimeoutTakeTheFailurePath) {
    ExpectToPlay(R"(
        call Gloves ORVTask.SignalFail "torn"
        call Gloves ORVTask.SignalFail "torn"
        until 0 Task 'Gloves' exceeded max retry attempts (2). Marking as terminal failure.
        until 0 ✅ Task completed: g -> Failure
        until 0 🏁 Sequence complete: Scrapped
        call Sequence ORVSequenceManager.StartSequence
        call Weigh ORVTask.SignalPass
        call Mix ORVTask.SignalPass
        until 6 ✅ Task completed: c -> Timeout
        until 0 🏁 Sequence complete: Scrapped)");
}

// Mix has no retries, so the violation completes it at once and the run ends without further
// waiting. No Failure connection leaves Mix in the graph: the critical failure stops the run by
// itself and disables Gloves, which was still active. The details stay readable through the editor
// command afterwards.
TEST_F(PlayedProcedureTest, MixingWithoutGlovesIsACriticalFailure) {
    ExpectToPlay(R"(
        call Weigh ORVTask.SignalPass
        call Mix ORVTask.SignalInteraction "pour"
        until 0 [Mix] Prerequisite 'Gloves': ✗ NOT MET
        until 0 [Mix] ⚠️ CRITICAL FAILURE TRIGGERED
        until 0 🛑 CRITICAL FAILURE - Ending sequence
        until 0 Disabled task: Gloves
        until 0 🛑 Sequence terminated due to critical failure
        command Sequence ORVSequenceManager "Check Critical Failure Status"
        until 0 Has Critical Failure: True
        until 0 Reason: prerequisite_not_met: Gloves
        until 0 Task: Mix)");
}

// The test failure is not a final type and Gloves has two attempts, so the task starts again and
// the later pass reports attempt 2. Stopping the sequence does not stop the task: the pass is
// still accepted, and the diagnostic points out that no sequence is there to act on it.
TEST_F(PlayedProcedureTest, TheDiagnosticFollowsAndSignalsItsTask) {
    ExpectToPlay(R"(
        until 0 Graph assigned: Repair
        until 0 This means the task name 'Spare' doesn't match any graph node.
        command Gloves ORVTaskDiagnostic "Test SignalFail"
        until 0 Failure reason: test_failure
        until 0 >>> TASK STARTED: 'Gloves' <<<
        command Gloves ORVTaskDiagnostic "Force Log Status"
        until 0 isActive: True
        until 0 onTaskCompleted listeners: 0
        until 0 ✓ Task IS mapped in sequence manager (nodeId: gloves)
        call Sequence ORVSequenceManager.StopSequence
        command Gloves ORVTaskDiagnostic "Test SignalPass"
        until 0 >>> TASK STATE CHANGED: 'Gloves' → Completed Successfully <<<
        until 0 Attempts: 2
        until 0 ✗ SEQUENCE NOT ACTIVE! Task completed but sequence isn't running.
        until 4 isCompleted: True)");
}

// Gloves is done and has no successor, so Weigh is the active node in the state dump. The listener
// count is read after the sequence has been initialized again twice; a manager that subscribed
// anew without letting go of the old subscriptions would push it above 3.
TEST_F(PlayedProcedureTest, TheEditorCommandsShowAndRebindTheRun) {
    ExpectToPlay(R"(
        call Gloves ORVTask.SignalPass
        command Sequence SequenceManagerDebugHelper "Debug Sequence State"
        until 0 [cure] → 'Cure' on Cure
        until 0 Active: weigh
        until 0 Completed: 'Gloves' (SUCCESS)
        command Spare SequenceManagerDebugHelper "Check Specific Task"
        until 0 ✗ Task NOT in sequence manager map!
        command Sequence SequenceManagerDebugHelper "Force Initialize Sequence"
        until 0 ⏹️ Stopping sequence
        until 0 🚀 Initializing sequence from graph: Repair
        command Sequence ORVSequenceManager "Re-Initialize"
        until 0 🚀 Initializing sequence from graph: Repair
        command Sequence SequenceManagerDebugHelper "Check Specific Task"
        until 0 onTaskCompleted listeners: 3
        command Sequence ORVSequenceManager "Debug Task Mapping"
        until 0 ✅ Node mix -> Task 'Mix' on 'Mix')");
}

// The pattern stops at a line break, so the 2 has to stand on the same line as stabilizationTime.
// That default is the wait which the played scripts allow for after a submitted value.
TEST_F(PlayedProcedureTest, ATaskDescribesItselfToDesigners) {
    EXPECT_THAT(Orv({"describe", "ORVTask"}).output,
                AllOf(HasSubstr("Retry Settings"), ContainsRegex("stabilizationTime[^\n]*2"),
                      HasSubstr("Maximum retry attempts (0 = unlimited)")));
}

} // namespace
} // namespace Tests
