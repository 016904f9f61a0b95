#pragma once

#include <optional>
#include <string>

#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Runtime/Tasks/ORVTask.h"

namespace ORV {

enum class ValueSourceType { Slider, InputField, External };

/// Lets a student dial in a number for a value-check task, directly or through its events.
///
/// Every submission restarts the task's wait, so continuous submission suits only a task whose
/// `stabilizationTime` is shorter than `submissionInterval`.
class ValueInteractable final : public Engine::Component {
public:
    std::string interactionId = "value_submission";
    ValueSourceType sourceType = ValueSourceType::Slider;
    float minValue = 0;
    float maxValue = 100;
    float submissionInterval = 0.1f;
    bool continuousSubmission = true;

    Engine::Ref<Engine::Slider> valueSlider;
    Engine::Ref<Engine::InputField> valueInputField;
    Engine::Ref<Engine::TextDisplay> valueDisplay;
    Engine::Ref<Engine::TextDisplay> feedbackDisplay;
    Engine::Ref<ORVTask> targetTask;

    Engine::Event<float> onValueSubmitted;
    Engine::Event<std::string> onInteractionTriggered;
    Engine::Event<float> onValueStabilized; ///< At each submission to a task that waits for a steady value.
    Engine::Event<> onShowInRange;          ///< One of these two, every frame while connected.
    Engine::Event<> onShowOutOfRange;
    Engine::Event<> onSubmissionSuccess;
    Engine::Event<> onSubmissionError;

    /// Adds to earlier connections: a task connected twice gets every submission twice.
    void ConnectToTask(ORVTask* task);

    /// Does nothing within `submissionInterval` of the last submission.
    void SubmitCurrentValue();

    /// Moves the slider or fills the field, and submits unless submission is continuous.
    void SetValue(float value);
    void SetContinuousSubmission(bool enabled);

    float GetCurrentValue() const { return currentValue; }
    float GetTargetValue() const { return targetValue; }
    bool IsValueInRange() const { return hasConnectedTask && DistanceToTarget() <= tolerance; }

    static void Describe(Engine::Type<ValueInteractable>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnInputFieldValueChanged(const std::string& text);
    void OnTaskCompleted(const TaskCompletionData& report);
    void CopyTarget();
    void ScheduleSubmissions();
    void SubmitIfManual();
    void UpdateCurrentValue();
    void UpdateValueDisplay();

    // Null unless it is the source.
    Engine::Slider* SourceSlider() const;
    Engine::InputField* SourceField() const;
    float DistanceToTarget() const { return std::abs(currentValue - targetValue); }

    float currentValue = 0;
    std::optional<float> lastSubmissionTime; ///< None before the first, which therefore never waits.
    bool hasConnectedTask = false;
    float targetValue = 50;
    float tolerance = 5;
    Engine::RoutineHandle submissions;
};

} // namespace ORV
