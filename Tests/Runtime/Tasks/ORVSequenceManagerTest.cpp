/*
 * Checks how the manager binds the graph's task nodes to scene tasks, follows the connections from
 * each outcome, and ends, stops or refuses a run. Tests build the graph with `AddTask`, `AddNode`
 * and `Connect`; the first `Step()` then binds it and starts the sequence, so settings must be
 * made before that. Signals to the tasks drive the rest, often nested within one call, since a
 * completion starts the next task at once. The results are read from the recorded events, the list
 * of completed tasks and the log.
 */
#include "Engine/Core/Text.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Session/ORVManager.h"
#include "Tests/Runtime/Tasks/SequenceTest.h"

namespace Tests {
namespace {

using namespace ORV;

struct ORVSequenceManagerTest : SequenceTest {
    ORVTask& AddInstantTask(const std::string& name) {
        ORVTask& task = AddTask(name);
        // The task passes inside the very call that starts it, so a chain of such tasks runs
        // through without another step.
        task.onTaskStarted.Add(&task, &ORVTask::SignalPass);
        return task;
    }

    // Both recordings are made with the fixture, so they also catch what is raised while the
    // sequence starts.
    Recording<> completions{manager.onSequenceCompleted};
    Recording<std::string> errors{manager.onSequenceError};
};

TEST_F(ORVSequenceManagerTest, ARunLeadsFromTaskToTaskAndIsReported) {
    auto& hub = Add<ORVManager>();
    auto& reporter = Add<ORVReporter>();
    ORVTask& mix = AddTask("Mix");
    ORVTask& cure = AddTask("Cure");
    Connect({"start", "Mix", "Cure", "end"});
    manager.defaultTaskMode = TaskMode::Evaluation;
    Step();
    EXPECT_EQ(hub.GetActiveSequenceManager(), &manager);
    EXPECT_EQ(cure.GetCurrentMode(), TaskMode::Evaluation);
    EXPECT_FALSE(cure.IsEnabled());

    Advance(2);
    mix.SubmitValue(3.5f);
    // This failure does not end the task; the pass after it is the second attempt, and both belong
    // to one performance of 2 seconds.
    mix.SignalFail("slip");
    mix.SignalPass();
    EXPECT_FALSE(mix.IsEnabled());
    EXPECT_TRUE(cure.IsEnabled());
    cure.SignalPass();

    EXPECT_EQ(completions.Count(), 1);
    EXPECT_FALSE(manager.IsSequenceActive());
    // The key is built from the task's id, "Mix-id", and not from its name.
    EXPECT_EQ(manager.GetSharedData("Mix-id_submitted_value", 0.0f), 3.5f);
    const auto record = reporter.GetExperiencePerformance("repair");
    ASSERT_TRUE(record && record->wasCompleted);
    ASSERT_THAT(record->taskPerformances, SizeIs(2));
    EXPECT_EQ(record->taskPerformances[0]->attemptCount, 2);
    EXPECT_NEAR(record->taskPerformances[0]->durationSeconds, 2, kFrame);

    // The manager has to take itself off the hub's list when it goes, or the hub would keep a
    // pointer to a destroyed object.
    manager.Object().DestroyNow();
    EXPECT_TRUE(hub.GetAllSequenceManagers().empty());
}

TEST_F(ORVSequenceManagerTest, ItsLogSwitchSilencesTheRunButNotTheTrackingLinesOrADebugCommand) {
    Add<ORVReporter>();
    AddInstantTask("Mix");
    Connect({"start", "Mix", "end"});
    // Silences the lines of the run itself, while the tracking lines and the output of an explicit
    // debug command must still appear.
    manager.logEvents = false;
    Step();
    manager.DebugCriticalFailure();
    EXPECT_THAT(Logged(LogLevel::Log),
                AllOf(Contains("ORVSequenceManager: Started experience tracking for repair (repair)"),
                      Contains("ORVSequenceManager: Experience tracking completed for repair"),
                      Contains("=== CRITICAL FAILURE STATUS ==="), Contains("Has Critical Failure: False"),
                      Not(Contains(StartsWith("🏁 Sequence complete")))));
}

TEST_F(ORVSequenceManagerTest, EachOutcomeFollowsItsOwnConnections) {
    // The node's id and its task name differ here: connections use "Work", while the scene task is
    // found by "Task".
    AddNode(graph->taskNodes, "Work").taskName = "Task";
    auto& task = Add<OpenTask>([](OpenTask& it) { it.allowRetries = false; });
    Connect({"start", "Work"});
    std::vector<std::string> reached;
    std::vector<ORVTask*> targets;
    // Makes one target for each connection type and names it after the type, so the names reached
    // spell out which connections were followed. The counter relies on the enumerators being
    // numbered from 0 in the order of their names.
    for (int type = 0; const std::string_view name : EnumNames<ConnectionType>()) {
        ORVTask& target = AddTask(std::string(name));
        target.onTaskStarted.Add(this, [&reached, &target] { reached.push_back(target.taskName); });
        targets.push_back(&target);
        Connect({"Work", target.taskName}, ConnectionType{type++});
    }
    Step();

    using enum TaskCompletionState;
    // "Any" is followed only after the three outcomes that are not failures. Skipped takes the
    // same way as Success but is not recorded as successful, and a timeout goes the way of a
    // failure.
    for (auto [outcome, followed, successful] : {std::tuple{Success, "Success Any", true},
                                                 {SuccessWithError, "Success Any", true},
                                                 {Skipped, "Success Any", false},
                                                 {Failure, "Failure", false},
                                                 {Timeout, "Failure", false},
                                                 {FailureWithRetry, "Retry", false}}) {
        reached.clear();
        task.CompleteTask(outcome, "");
        EXPECT_EQ(Join(reached, " "), followed) << EnumName(outcome);
        EXPECT_EQ(manager.CompletedTasks().back().wasSuccessful, successful) << EnumName(outcome);
        EXPECT_TRUE(manager.IsSequenceActive());
        // Targets that are still running would not report another start, so they are reset before
        // the next outcome.
        for (ORVTask* target : targets) target->ResetTask();
        task.StartTask();
    }
}

TEST_F(ORVSequenceManagerTest, AnInvalidGraphBindsNothing) {
    AddTask("Mix");
    // A single connection to an unknown node refuses the whole graph, so Mix is not bound either.
    Connect({"start", "Mix", "nowhere"});
    Step();
    EXPECT_THAT(Errors(), ElementsAre("❌ Graph validation failed with 1 errors:",
                                      "  - Connection references non-existent input node: nowhere",
                                      "❌ Cannot start sequence - no tasks mapped!"));
    // A missing graph is reported as such, before any mapping is tried.
    manager.taskGraph = nullptr;
    manager.StartSequence();
    EXPECT_THAT(errors.Values(), ElementsAre("No tasks mapped", "No task graph"));
}

TEST_F(ORVSequenceManagerTest, ANameUsedTwiceInAnyLoadedSceneBindsNothing) {
    AddTask("Mix");
    AddTask("Cure");
    // The second Mix is inactive and in another scene, and still counts as a duplicate. Cure is
    // unique but stays unbound too, since a doubtful mapping is dropped as a whole.
    LoadScene(R"([{"name": "Old", "active": false, "components": [{"type": "ORVTask", "taskName": "Mix"}]}])");
    Step();
    EXPECT_EQ(manager.MappedTaskCount(), 0);
    EXPECT_THAT(Errors(), Contains("❌ Cannot map tasks - 1 duplicate task names found!"));
    EXPECT_THAT(errors.Values(), ElementsAre("No tasks mapped"));
}

TEST_F(ORVSequenceManagerTest, ANodeWithoutATaskStopsOnlyItsOwnPathAndIsNamedOnALineOfItsOwn) {
    // `AddTask` gives the node and the scene task the same name; renaming the scene task
    // afterwards leaves the node without a match.
    AddTask("Mix").taskName = "Mixx";
    AddTask("Gl\nue").taskName = "Glue";
    ORVTask& cure = AddTask("Cure");
    Connect({"start", "Mix"});
    Connect({"start", "Cure"});
    Step();
    EXPECT_TRUE(cure.IsActive());
    EXPECT_THAT(Errors(), ElementsAre("❌ Failed to map 2 task nodes:\n"
                                      "Task node 'Mix' (taskName: 'Mix') - no matching scene task found\n"
                                      R"(Task node 'Gl\nue' (taskName: 'Gl\nue') - no matching scene task found)",
                                      "💡 Available scene task names: [Mixx, Glue, Cure]",
                                      "❌ Cannot execute task node - No mapped task for node ID: Mix"));
}

TEST_F(ORVSequenceManagerTest, AStartNodeIdAlonePassesValidationButCannotRun) {
    AddTask("Mix");
    graph->startNodes.clear();
    // The id alone satisfies the validation, but a run begins at an entry of `startNodes`, and
    // that list is empty.
    graph->startNodeId = "Mix";
    Step();
    EXPECT_THAT(errors.Values(), ElementsAre("No start node found"));
    EXPECT_FALSE(manager.IsSequenceActive());
}

TEST_F(ORVSequenceManagerTest, AnEndlessLoopStopsItsPathAndTheOthersGoOn) {
    AddInstantTask("Spin");
    AddNode(graph->startNodes, "again");
    ORVTask& mix = AddTask("Mix");
    // Each neighbouring pair is a connection, so "again" and Spin both lead back to themselves
    // twice. Every visit thus calls for two more, and the loop must be stopped for the whole path,
    // not just at a certain depth.
    Connect({"start", "again", "again", "again", "Spin", "Spin", "Spin"});
    Connect({"start", "Mix", "end"});
    Step();
    EXPECT_THAT(Errors(), IsSupersetOf({"❌ Endless loop at node again (again) - stopping this path",
                                        "❌ Endless loop at node Spin (Spin) - stopping this path"}));
    mix.SignalPass();
    EXPECT_EQ(completions.Count(), 1);
}

TEST_F(ORVSequenceManagerTest, TasksThatCompleteAsTheyStartMayFormALongChainOrAShortLoop) {
    ORVTask& shaky = AddTask("Shaky");
    // Fails on attempts 1 and 2 and passes on the third, each time from within its own start.
    shaky.onTaskStarted.Add(this, [&] { shaky.GetAttemptCount() < 3 ? shaky.SignalFail("end") : shaky.SignalPass(); });
    Connect({"Shaky", "Shaky"}, ConnectionType::Failure);
    std::vector<std::string> path{"start", "Shaky"};
    for (int i = 0; i < 50; ++i) path.push_back(AddInstantTask(std::to_string(i)).taskName);
    path.emplace_back("end");
    Connect(path);
    Step();
    EXPECT_THAT(Errors(), IsEmpty());
    // Shaky's three completions and the 50 of the chain make 53, all within a single step. The
    // guard against endless loops must let both the repeats and the depth pass.
    EXPECT_THAT(manager.CompletedTasks(), SizeIs(53));
    EXPECT_EQ(completions.Count(), 1);
}

TEST_F(ORVSequenceManagerTest, AFlaggedCriticalFailureEndsTheRunAtTheNextCompletion) {
    auto& reporter = Add<ORVReporter>();
    ORVTask& mix = AddTask("Mix");
    ORVTask& cure = AddTask("Cure");
    Connect({"start", "Mix", "end"});
    Connect({"start", "Cure"});
    Step();
    // The text "true" does not count; only the boolean raises the flag.
    manager.SetSharedData("critical_failure", "true");
    EXPECT_FALSE(manager.HasCriticalFailure());
    manager.SetSharedData("critical_failure", true);
    manager.SetSharedData("critical_failure_reason", "no gloves");
    // Listeners must hear of the completion before the error, so no error may have been recorded
    // yet at this point.
    manager.onSequenceCompleted.Add(this, [&] { EXPECT_EQ(errors.Count(), 0); });
    // The flag is looked at only when a task completes. That task is then not recorded, and Cure,
    // on the other path, is stopped as well.
    mix.SignalPass();

    EXPECT_THAT(manager.CompletedTasks(), IsEmpty());
    EXPECT_FALSE(cure.IsEnabled());
    EXPECT_EQ(completions.Count(), 1);
    EXPECT_THAT(errors.Values(), ElementsAre("Critical failure: no gloves"));
    // The flag was set without naming a task, so the task is given as "Unknown".
    EXPECT_THAT(manager.GetCriticalFailureDetails(),
                Optional(FieldsAre("no gloves", "Unknown", DateTime::Now().ToIso())));
    EXPECT_FALSE(reporter.GetExperiencePerformance("repair")->wasCompleted);
}

TEST_F(ORVSequenceManagerTest, ARunThatAListenerEndsGoesNoFurther) {
    ORVTask& mix = AddTask("Mix");
    Connect({"start", "Mix", "end"});
    // Ends the run in the middle of the manager's own handling of a completion. The manager must
    // notice this afterwards, or it would go on to the end node and complete a second time.
    manager.onTaskCompleted.Add(this, [&] { manager.EndSequenceWithCriticalFailure("spill", "Mix"); });
    Step();
    mix.SignalPass();
    EXPECT_EQ(completions.Count(), 1);
    EXPECT_THAT(Logged(), Not(Contains("🏁 Sequence complete: Well done")));
}

TEST_F(ORVSequenceManagerTest, BindingAgainEvenInMidStepKeepsOneListenerOfItsOwnAndAllOthers) {
    ORVTask& mix = AddTask("Mix");
    ORVTask& cure = AddTask("Cure");
    Connect({"start", "Mix", "Cure"});
    Connect({"Mix", "end"});
    auto heard = Record(mix.onTaskCompleted);
    // Rebinds while the manager is still following Mix's connections: Cure comes first and the end
    // node second. The interrupted step must not go on to the end, so no completion is counted.
    cure.onTaskStarted.Add(&manager, &ORVSequenceManager::ReInitialize);
    Step();
    mix.SignalPass();
    EXPECT_EQ(completions.Count(), 0);

    manager.SetSharedData("stale", 1);
    manager.StartSequence();
    mix.SignalFail("end");
    // The new start has emptied the list and the shared data, so a second Mix here would mean that
    // the manager listens twice. The test's own listener survived the rebinding and heard both
    // completions.
    EXPECT_THAT(CompletedNames(), ElementsAre("Mix"));
    EXPECT_TRUE(manager.GetAllSharedData().empty());
    EXPECT_EQ(heard.Count(), 2);
}

TEST_F(ORVSequenceManagerTest, WhatListensOnceATaskHasItsModeHearsItsCompletionsBeforeTheManager) {
    ORVTask& mix = AddTask("Mix");
    ORVTask& cure = AddTask("Cure");
    Connect({"start", "Mix", "Cure"});
    std::vector<bool> cureHadStarted;
    // Adds its listener as soon as the mode is set, which has to happen before the manager adds
    // its own. Listeners are called in the order they were added, so Cure has not started yet when
    // this one runs.
    mix.onModeChanged.Add(this,
                          [&] { mix.onTaskCompleted.Add(this, [&] { cureHadStarted.push_back(cure.IsActive()); }); });
    manager.defaultTaskMode = TaskMode::Practice;
    Step();
    mix.SignalPass();
    EXPECT_THAT(cureHadStarted, ElementsAre(false));
}

TEST_F(ORVSequenceManagerTest, AnInteractionGoesToTheEarliestStartedTaskThatListsIt) {
    ORVTask& late = AddTask("Late");
    ORVTask& early = AddTask("Early");
    // Late is created first but started second, so the two orders differ and only the order of
    // starting can give the door to Early. The exit is listed by Late alone and goes there.
    late.requiredInteractions = {{"TriggerEnter_Door", ""}, {"TriggerExit_Door", ""}};
    early.requiredInteractions = {{"TriggerEnter_Door", ""}};
    Connect({"start", "Early"});
    Connect({"start", "Late"});
    auto lateGot = Record(late.onInteractionCompleted);
    auto earlyGot = Record(early.onInteractionCompleted);
    Step();
    manager.HandlePlayerTriggerEnter("Door");
    manager.HandlePlayerTriggerExit("Door");
    manager.HandlePlayerInteraction("wave");
    manager.StopSequence();
    // After the stop an interaction is dropped without a warning, and the pass below is not
    // recorded as a completion.
    manager.HandlePlayerInteraction("ignored");
    early.SignalPass();

    EXPECT_THAT(earlyGot.Values(), ElementsAre("TriggerEnter_Door"));
    EXPECT_THAT(lateGot.Values(), ElementsAre("TriggerExit_Door"));
    EXPECT_THAT(Warnings(), ElementsAre("No active task found to handle interaction: wave"));
    EXPECT_FALSE(late.IsEnabled());
    EXPECT_THAT(manager.CompletedTasks(), IsEmpty());
}

} // namespace
} // namespace Tests
