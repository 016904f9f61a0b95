#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/UI/TextDisplay.h"
#include "Runtime/Tasks/TaskCompletionData.h"
#include "Runtime/Tasks/TaskInteraction.h"
#include "Runtime/Tasks/TaskMetric.h"
#include "Runtime/Tasks/TaskModeSettings.h"

namespace ORV {

/// One step of a procedure. The scene signals it, and it decides when and how the step is complete.
///
/// Signals count from `StartTask` until the completion, and are ignored at any other time. While the
/// component is switched off it still takes them, but neither times out nor checks a waiting value.
class ORVTask : public Engine::Component {
public:
    std::string taskId;
    std::string taskName = ORVConstants::DEFAULT_TASK_NAME_PREFIX;
    TaskType taskType = TaskType::Standard;

    TaskCompletionMode completionMode = TaskCompletionMode::PassFail;
    float targetValue = 0;
    float tolerance = ORVConstants::DEFAULT_VALUE_TOLERANCE;
    float stabilizationTime = ORVConstants::DEFAULT_STABILIZATION_TIME;

    bool allowRetries = true;
    int maxRetryAttempts = 0; ///< Attempts in all, over the task's whole life.
    float timeLimit = 0;      ///< Retries do not restart it.

    std::vector<TaskInteraction> requiredInteractions;
    bool requireAllInteractions = true;
    bool requireInteractionOrder = false;

    std::vector<TaskMetric> metrics;

    TaskModeSettings guidedSettings; ///< Also for Practice.
    TaskModeSettings evaluationSettings;
    TaskModeSettings exploreSettings;

    Engine::Ref<Engine::TextDisplay> instructionsText;
    Engine::Ref<Engine::SceneObject> completionIndicator;
    Engine::Ref<Engine::SceneObject> failureIndicator;
    std::vector<Engine::Ref<Engine::SceneObject>> hintObjects;

    bool enableDebugLogging = false;

    Engine::Event<> onTaskStarted; ///< Also at each internal retry.
    Engine::Event<TaskCompletionData> onTaskCompleted;
    Engine::Event<int> onRetryAttempt; ///< With the number of the attempt that failed.
    Engine::Event<float> onProgressUpdated;
    Engine::Event<std::string> onStateChanged;
    Engine::Event<TaskMode> onModeChanged;
    Engine::Event<std::string> onInteractionCompleted;
    Engine::Event<> onTaskReset;

    /// Begins the next attempt. The task's data stays.
    virtual void StartTask();

    /// Back to not started, without data. The mode and the count of attempts stay.
    virtual void ResetTask();

    virtual void SignalPass();

    /// "end", "terminal" and "sequence_end", in any case, are final. Any other failure may be retried.
    virtual void SignalFail(std::string_view failureType);
    virtual void SignalPassWithError(const Engine::Value& errorData);

    /// The value is checked once no other has followed it for `stabilizationTime`. One that misses the
    /// target is a success with error, never a failure.
    virtual void SubmitValue(float value);
    virtual void SignalInteraction(std::string_view interactionId);

    /// The task's data travels with its completion report.
    virtual void SetTaskData(std::string_view key, Engine::Value value) { taskData[key] = std::move(value); }
    virtual Engine::Value GetTaskData(std::string_view key) const;

    virtual void SetMode(TaskMode mode);

    TaskMode GetCurrentMode() const { return currentMode; }
    bool IsActive() const { return isActive; }
    bool IsCompleted() const { return isCompleted; }
    int GetAttemptCount() const { return currentAttemptCount; }

    /// 0 unless it is active.
    float GetElapsedTime() const { return isActive ? Engine::Time::Now() - taskStartTime : 0; }
    bool ListsInteraction(std::string_view interactionId) const;

    static void Describe(Engine::Type<ORVTask>& type);

protected:
    virtual void InitializeTask();
    virtual void ResetTaskForRetry();

    /// The one place where a completion is decided and reported.
    virtual void CompleteTask(TaskCompletionState completionState, std::string failureReason);
    virtual const TaskModeSettings& GetCurrentModeSettings() const;

private:
    void OnCreate() override { InitializeTask(); }
    void OnUpdate() override;

    void ClearProgress();
    void CheckValue();
    void CheckInteractions();
    void Retry(const std::string& failureReason);
    void Finish(TaskCompletionState state, std::string failureReason);
    void ShowGuidance();
    void ShowIndicators(bool completion, bool failure);
    void ShowOutcome(TaskCompletionState state, const std::string& failureReason);
    Engine::Logger Log() const { return {enableDebugLogging}; }

    bool isActive = false;
    bool isCompleted = false;
    float taskStartTime = 0;
    int currentAttemptCount = 0;
    TaskMode currentMode = TaskMode::Guided;
    int currentInteractionIndex = 0;
    float lastSubmittedValue = 0;
    std::optional<float> lastValueSubmissionTime;
    bool isValueStable = false;
    Engine::OrderedMap<Engine::Value> taskData;
};

} // namespace ORV
