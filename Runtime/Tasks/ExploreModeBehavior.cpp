/*
 * Runs free exploration on top of a sequence manager and measures it. OnCreate looks up the
 * manager; without one, OnStart starts nothing. A routine then collects the scene's tasks, sets
 * their mode, starts them and subscribes to them, in that order. The handlers fill
 * interactedTaskIds, which GetCurrentSessionData joins with the task list and the start time into
 * a result. FinishedExploring passes that result on as shared data, while ResetAllTasks begins the
 * count and the clock anew.
 */
#include "Runtime/Tasks/ExploreModeBehavior.h"

#include <algorithm>

#include "Engine/Scene/World.h"
#include "Runtime/Reporting/ORVReporter.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr float kRestartDelay = 1;

/// The sequence manager switches off a task that completes, and one that is off has no clock.
void Restart(ORVTask* task) {
    // Both the task list and the delayed call hold a Ref, which may have become null by the time
    // it is used.
    if (!task) return;
    task->ResetTask();
    task->SetEnabled(true);
    task->StartTask();
}

} // namespace

void ExploreModeBehavior::FinishedExploring() {
    const ExploreSessionData results = GetCurrentSessionData();
    Log().Info("User finished exploring");
    if (showDebugInfo) {
        LogInfo("  Time spent: {0:F1}s", results.totalTimeSeconds);
        LogInfo("  Tasks interacted with: {0}/{1}", results.tasksInteractedWith, results.totalTasksAvailable);
    }
    CompleteExploreExperience(results);
}

ExploreSessionData ExploreModeBehavior::GetCurrentSessionData() const {
    ExploreSessionData results{
        Time::Now() - exploreStartTime, CountOf(allExploreTasks), CountOf(interactedTaskIds), {}};
    // The total counts ids, while a name needs a task that still exists: with three ids and one of
    // their tasks gone, tasksInteractedWith is 3 and two names are listed.
    for (const std::string& id : interactedTaskIds) {
        const auto task = std::ranges::find_if(allExploreTasks, [&](ORVTask* it) { return it && it->taskId == id; });
        if (task != allExploreTasks.end()) results.interactedTaskNames.push_back((*task)->taskName);
    }
    return results;
}

void ExploreModeBehavior::ResetAllTasks() {
    for (ORVTask* task : allExploreTasks) Restart(task);
    // Cleared after the restarts, because a start reported by onTaskStarted adds an id; cleared
    // first, the list could begin the new round already filled.
    interactedTaskIds.clear();
    exploreStartTime = Time::Now();
    Log().Info("All tasks reset");
}

void ExploreModeBehavior::Describe(Type<ExploreModeBehavior>& type) {
    type.Field("autoSetExploreMode", &ExploreModeBehavior::autoSetExploreMode)
        .Tooltip("Put every task into Explore mode");
    type.Field("enableAllTasksOnStart", &ExploreModeBehavior::enableAllTasksOnStart)
        .Tooltip("Switch every task on and start it");
    type.Field("logInteractions", &ExploreModeBehavior::logInteractions);
    type.Field("showDebugInfo", &ExploreModeBehavior::showDebugInfo);

    type.Operation("FinishedExploring", &ExploreModeBehavior::FinishedExploring);
    type.Operation("GetCurrentSessionData", &ExploreModeBehavior::GetCurrentSessionData);
    type.Operation("ResetAllTasks", &ExploreModeBehavior::ResetAllTasks);
}

void ExploreModeBehavior::OnCreate() {
    sequenceManager = GetComponent<ORVSequenceManager>();
    if (!sequenceManager) Log().Error("No ORVSequenceManager found!");
}

void ExploreModeBehavior::OnStart() {
    if (sequenceManager) StartRoutine(InitializeExploreMode());
}

Routine ExploreModeBehavior::InitializeExploreMode() {
    co_await EndOfFrame(); // By then the sequence manager has bound the tasks and switched them off.

    const auto tasks = FindAll<ORVTask>();
    allExploreTasks.assign(tasks.begin(), tasks.end());
    Log().Info("Found {0} tasks in scene", tasks.size());
    if (autoSetExploreMode) {
        for (ORVTask* task : tasks) task->SetMode(TaskMode::Explore);
    }
    if (enableAllTasksOnStart) EnableAllTasks();
    // Subscribing after the first start keeps that start out of the count; in the reverse order
    // every task could be counted before the user has done anything.
    SubscribeToTaskEvents();
    exploreStartTime = Time::Now();
    Log().Info("All tasks enabled - free exploration active");
}

void ExploreModeBehavior::EnableAllTasks() {
    for (ORVTask* task : allExploreTasks) {
        if (!task) continue;
        task->SetEnabled(true);
        task->StartTask();
        Log().Info("Enabled task: {0}", task->taskName);
    }
}

void ExploreModeBehavior::SubscribeToTaskEvents() {
    for (ORVTask* task : allExploreTasks) {
        if (!task) continue;
        task->onTaskStarted.Add(this, [this, task] { OnTaskInteracted(*task); });
        task->onTaskCompleted.Add(this, [this, task](const TaskCompletionData& it) { OnTaskCompleted(*task, it); });
    }
}

void ExploreModeBehavior::OnTaskInteracted(const ORVTask& task) {
    // A task restarted three times adds its id once, so repeats do not raise the coverage.
    if (Contains(interactedTaskIds, task.taskId)) return;
    interactedTaskIds.push_back(task.taskId);
    InteractionLog().Info("User interacted with: {0}", task.taskName);
}

void ExploreModeBehavior::OnTaskCompleted(ORVTask& task, const TaskCompletionData& report) {
    InteractionLog().Info("User completed: {0} ({1})", task.taskName, report.completionState);
    // Restarting inside this event could be undone by the sequence manager's own listener, which
    // switches a completed task off during a run. The delay puts the restart after it.
    if (task.allowRetries) CallAfter(kRestartDelay, [completed = Ref(&task)] { Restart(completed); });
}

void ExploreModeBehavior::CompleteExploreExperience(const ExploreSessionData& results) {
    ORVReporter::Instance().CompleteExperienceTracking(true, "User finished exploring");
    if (sequenceManager) {
        // These values last until the manager starts a run or binds its graph, as both clear the
        // shared data. Coverage is stored as a fraction, so three of four tasks give 0.75.
        sequenceManager->SetSharedData("explore_time", results.totalTimeSeconds);
        sequenceManager->SetSharedData("explore_interactions", results.tasksInteractedWith);
        sequenceManager->SetSharedData("explore_coverage", results.GetCoverage());
    }
    Log().Info("Experience completed - returning to menu");
}

} // namespace ORV
