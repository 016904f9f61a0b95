#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Runtime/Tasks/ORVTask.h"
#include "Runtime/Tasks/TaskGraphData.h"
#include "Runtime/Tasks/TaskTiming.h"

namespace ORV {

class BoundGraph;
class ORVManager;
class ORVReporter;
struct BoundNode;

/// Each is "Unknown" where the shared data does not say.
struct CriticalFailureDetails {
    std::string reason;
    std::string task;
    std::string time;

    static void Describe(Engine::Type<CriticalFailureDetails>& type);
};

/// Runs a task graph: binds its task nodes to the loaded tasks by name, starts them, and follows each
/// completion along the connections that match it. An experience scene has one.
///
/// All of that happens inside the signal that completed the task. A listener may stop, restart or
/// re-initialize the run; what was left to do of the old one is then dropped.
class ORVSequenceManager final : public Engine::Component {
public:
    // The session hub may replace the graph, the id and the name while this registers with it.
    std::shared_ptr<TaskGraphData> taskGraph;
    std::string experienceId;   ///< The scene's name when left empty.
    std::string experienceName; ///< The id when left empty.
    bool autoStartSequence = true;
    bool logEvents = true;
    TaskMode defaultTaskMode = TaskMode::Guided;

    Engine::Event<> onSequenceStarted;
    Engine::Event<TaskCompletionData> onTaskCompleted;
    Engine::Event<> onSequenceCompleted; ///< At an end node, and also at a critical failure.
    Engine::Event<std::string> onSequenceError;

    /// The one of that component's own scene, else any: during a transition two experiences are loaded.
    static ORVSequenceManager* NearestTo(const Engine::Component& component);

    const std::string& ExperienceId() const { return experienceId; }
    const std::string& ExperienceName() const { return experienceName; }
    const std::shared_ptr<TaskGraphData>& TaskGraph() const { return taskGraph; }
    bool IsSequenceActive() const { return sequenceActive; }
    int MappedTaskCount() const { return Engine::CountOf(mappedNodes); }

    /// The bound tasks by node id.
    Engine::OrderedMap<Engine::Ref<ORVTask>> TaskMap() const;

    /// The ids of the nodes whose tasks are running, earliest started first.
    std::vector<std::string> ActiveTaskIds() const;

    /// The scaled time at which the current or last run started.
    float RunStartTime() const { return runStartTime; }

    /// The live list, which the next run or binding empties.
    const std::vector<TaskTiming>& CompletedTasks() const { return completedTasks; }

    /// Forgets the last run's completions and shared data, but does not reset the tasks.
    void StartSequence();

    /// Raises nothing, and leaves the experience's record open.
    void StopSequence();

    /// Stops the run and binds the graph again, without starting.
    void ReInitialize();

    void EndSequenceWithCriticalFailure(std::string failureReason, std::string failedTaskName);

    /// Once the shared data says so, the next completion ends the run.
    bool HasCriticalFailure() const;
    std::optional<CriticalFailureDetails> GetCriticalFailureDetails() const;

    void SetSharedData(std::string_view key, const Engine::Value& value);
    Engine::Value GetSharedData(std::string_view key) const;
    Engine::OrderedMap<Engine::Value> GetAllSharedData() const { return sharedSequenceData; }

    /// A value of another kind reads like a missing one.
    template <class T>
    T GetSharedData(std::string_view key, T defaultValue) const {
        return GetSharedData(key).Or(std::move(defaultValue));
    }

    /// Goes to the earliest started of the running tasks that list it.
    void HandlePlayerInteraction(std::string_view interactionName);
    void HandlePlayerTriggerEnter(std::string_view triggerName);
    void HandlePlayerTriggerExit(std::string_view triggerName);

    void DebugTaskMapping() const;
    void DebugCriticalFailure() const;

    static void Describe(Engine::Type<ORVSequenceManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitializeFromGraph();
    void MapTasksToNodes(const TaskGraphData& graph);
    void Bind(BoundNode& node, ORVTask& task);
    void Unbind();
    void ClearRun();

    void Follow(const BoundNode& from, ConnectionType wanted);
    void ExecuteUnlessLooping(BoundNode& node);
    void Execute(const BoundNode& node);
    void StartTaskOf(const BoundNode& node);
    void HandleCompletion(const BoundNode& node, const TaskCompletionData& report);
    void Record(const BoundNode& node, const TaskCompletionData& report);
    void ReachEnd(const BoundNode& node);

    /// Ends the run short of an end node, and gives the tasks that it switched off.
    std::vector<ORVTask*> Interrupt();
    void RefuseToStart(std::string_view message, const std::string& error);
    Engine::Logger Log() const { return {logEvents}; }

    // A run works without either.
    Engine::Ref<ORVManager> hub;
    Engine::Ref<ORVReporter> reporter;

    std::shared_ptr<BoundGraph> boundGraph;    ///< Whoever walks it holds it too: a listener may bind again.
    std::vector<const BoundNode*> mappedNodes; ///< Those that were given a task.

    bool sequenceActive = false;
    float runStartTime = 0;
    int run = 0; ///< Changes when a run is cleared or interrupted, which tells a walk in progress to stop.
    std::vector<const BoundNode*> activeNodes; ///< In the order they started.
    std::vector<TaskTiming> completedTasks;
    Engine::OrderedMap<Engine::Value> sharedSequenceData;
};

} // namespace ORV
