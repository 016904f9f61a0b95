#pragma once

#include <string>
#include <vector>

#include "Runtime/Tasks/ExploreSessionData.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

/// Turns an experience into free exploration: at the end of its first frame it starts every task at once,
/// and from then on restarts the completed ones that allow retries. A task counts as worked on when it
/// starts again. Place it on the sequence manager's object.
class ExploreModeBehavior final : public Engine::Component {
public:
    bool autoSetExploreMode = true;
    bool enableAllTasksOnStart = true;
    bool logInteractions = true;
    bool showDebugInfo = true;

    /// Closes the experience's record as completed and shares the results. The tasks and the run go on.
    void FinishedExploring();
    ExploreSessionData GetCurrentSessionData() const;

    /// Restarts every task, the count and the clock.
    void ResetAllTasks();

    static void Describe(Engine::Type<ExploreModeBehavior>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine InitializeExploreMode();
    void EnableAllTasks();
    void SubscribeToTaskEvents();
    void OnTaskInteracted(const ORVTask& task);
    void OnTaskCompleted(ORVTask& task, const TaskCompletionData& report);
    void CompleteExploreExperience(const ExploreSessionData& results);

    Engine::Logger Log() const { return {showDebugInfo, kTag}; }
    Engine::Logger InteractionLog() const { return {logInteractions, kTag}; }

    static constexpr std::string_view kTag = "[ExploreMode] ";

    Engine::Ref<ORVSequenceManager> sequenceManager;
    std::vector<Engine::Ref<ORVTask>> allExploreTasks;
    std::vector<std::string> interactedTaskIds; ///< Each once, in the order they were counted.
    float exploreStartTime = 0;
};

} // namespace ORV
