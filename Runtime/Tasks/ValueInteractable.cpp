/*
 * Turns a slider, a text field or calls to `SetValue` into one clamped number and submits it to a
 * task through events. Each frame reads the source control first, then refreshes the texts and
 * raises a range event. Submissions come from a repeating routine or, in manual mode, from
 * `SetValue` and the end of a field edit, and all of them pass the time check in
 * `SubmitCurrentValue`. The target and tolerance are copies taken from the task when it is
 * connected and whenever it starts.
 */
#include "Runtime/Tasks/ValueInteractable.h"

#include "Engine/Core/LocalNumber.h"
#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

// Links both ways: submissions go to the task, and its completion, reset and start come back here.
// Null changes nothing. `targetTask` has to be set before `CopyTarget`, which reads it.
void ValueInteractable::ConnectToTask(ORVTask* task) {
    if (!task) return;
    targetTask = task;
    hasConnectedTask = true;
    onValueSubmitted.Add(task, &ORVTask::SubmitValue);
    onInteractionTriggered.Add(task, &ORVTask::SignalInteraction);
    task->onTaskCompleted.Add(this, &ValueInteractable::OnTaskCompleted);
    // Goes through `SetValue` so that the control moves too. If `currentValue` alone were changed,
    // the next update would read the old number back from the control.
    task->onTaskReset.Add(this, [this] { SetValue(minValue); });
    task->onTaskStarted.Add(this, &ValueInteractable::CopyTarget);
    CopyTarget();
    LogInfo("Connected {0} to task {1}", Name(), task->taskName);
}

void ValueInteractable::SubmitCurrentValue() {
    // A submission that comes too early is dropped, not queued: with an interval of 0.1, one at
    // 2.05 after one at 2.00 is lost.
    if (lastSubmissionTime && Time::Now() - *lastSubmissionTime < submissionInterval) return;
    // Recorded before the events, so a listener that submits again at once meets the time check
    // and does not recurse while the interval is above zero.
    lastSubmissionTime = Time::Now();
    onValueSubmitted.Raise(currentValue);
    onInteractionTriggered.Raise(interactionId);
    if (hasConnectedTask && targetTask && targetTask->stabilizationTime > 0) onValueStabilized.Raise(currentValue);
}

void ValueInteractable::SetValue(float value) {
    // With an External source there is no control to read, so the number set here stands until the
    // next call.
    currentValue = Clamp(value, minValue, maxValue);
    if (Slider* slider = SourceSlider()) slider->SetValueWithoutNotify(currentValue);
    // The field holds two decimals and is read again every frame. 12.346 is submitted as it is in
    // manual mode, but the next update takes 12.35 from the text.
    if (InputField* field = SourceField()) field->SetTextWithoutNotify(LocalNumber{currentValue}.ToText("F2"));
    SubmitIfManual();
}

void ValueInteractable::SetContinuousSubmission(bool enabled) {
    // Without this, repeating the current setting would restart the running routine.
    if (enabled == continuousSubmission) return;
    continuousSubmission = enabled;
    ScheduleSubmissions();
}

void ValueInteractable::Describe(Type<ValueInteractable>& type) {
    type.Field("interactionId", &ValueInteractable::interactionId).Tooltip("Sent with every submission");
    type.Field("sourceType", &ValueInteractable::sourceType);
    type.Field("minValue", &ValueInteractable::minValue);
    type.Field("maxValue", &ValueInteractable::maxValue);
    type.Field("submissionInterval", &ValueInteractable::submissionInterval)
        .Tooltip("Seconds between two submissions, at the least");
    type.Field("continuousSubmission", &ValueInteractable::continuousSubmission)
        .Tooltip("Submit repeatedly, and not only when asked to");
    type.Field("valueSlider", &ValueInteractable::valueSlider);
    type.Field("valueInputField", &ValueInteractable::valueInputField);
    type.Field("valueDisplay", &ValueInteractable::valueDisplay);
    type.Field("feedbackDisplay", &ValueInteractable::feedbackDisplay);
    type.Field("targetTask", &ValueInteractable::targetTask).Tooltip("Optional: a task to connect to directly");
    type.Field("onValueSubmitted", &ValueInteractable::onValueSubmitted);
    type.Field("onInteractionTriggered", &ValueInteractable::onInteractionTriggered);
    type.Field("onValueStabilized", &ValueInteractable::onValueStabilized);
    type.Field("onShowInRange", &ValueInteractable::onShowInRange);
    type.Field("onShowOutOfRange", &ValueInteractable::onShowOutOfRange);
    type.Field("onSubmissionSuccess", &ValueInteractable::onSubmissionSuccess);
    type.Field("onSubmissionError", &ValueInteractable::onSubmissionError);

    type.Operation("ConnectToTask", &ValueInteractable::ConnectToTask);
    type.Operation("SubmitCurrentValue", &ValueInteractable::SubmitCurrentValue);
    type.Operation("SetValue", &ValueInteractable::SetValue);
    type.Operation("SetContinuousSubmission", &ValueInteractable::SetContinuousSubmission);
    type.Operation("GetCurrentValue", &ValueInteractable::GetCurrentValue);
    type.Operation("GetTargetValue", &ValueInteractable::GetTargetValue);
    type.Operation("IsValueInRange", &ValueInteractable::IsValueInRange);
}

// Handlers go to the control that is the source at this moment. After a later change of
// `sourceType`, the new control is still read by `OnUpdate`, but has no handlers from here.
void ValueInteractable::OnCreate() {
    if (Slider* slider = SourceSlider()) {
        slider->minValue = minValue;
        slider->maxValue = maxValue;
        // Stores the value without submitting, so in manual mode a moved slider waits for
        // `SubmitCurrentValue`. A field submits when its edit ends.
        slider->onValueChanged.Add(this, [this](float value) { currentValue = value; });
    }
    if (InputField* field = SourceField()) {
        field->onValueChanged.Add(this, &ValueInteractable::OnInputFieldValueChanged);
        field->onEndEdit.Add(this, &ValueInteractable::SubmitIfManual);
    }
}

void ValueInteractable::OnStart() {
    // A task connected before the start is left alone, since connecting it again would double its
    // listeners.
    if (!hasConnectedTask) ConnectToTask(targetTask);
    ScheduleSubmissions();
}

void ValueInteractable::OnUpdate() {
    // Comes first so that the texts and the range event below use this frame's value.
    UpdateCurrentValue();
    UpdateValueDisplay();
    if (hasConnectedTask) (IsValueInRange() ? onShowInRange : onShowOutOfRange).Raise();
}

void ValueInteractable::OnInputFieldValueChanged(const std::string& text) {
    // Text that is not a number, such as a half-typed one, keeps the last value. With a maximum of
    // 100, "150" gives 100.
    if (const auto number = ParseLocalFloat(text)) currentValue = Clamp(*number, minValue, maxValue);
}

// A state that is neither a success nor a failure raises nothing.
void ValueInteractable::OnTaskCompleted(const TaskCompletionData& report) {
    if (IsSuccessful(report.completionState)) onSubmissionSuccess.Raise();
    else if (IsFailure(report.completionState)) onSubmissionError.Raise();
}

void ValueInteractable::CopyTarget() {
    if (!targetTask) return;
    targetValue = targetTask->targetValue;
    tolerance = targetTask->tolerance;
}

void ValueInteractable::ScheduleSubmissions() {
    // Stopping first keeps two routines from submitting side by side, and is all that happens when
    // continuous submission is off.
    submissions.Stop();
    if (continuousSubmission) submissions = CallEvery(0, submissionInterval, [this] { SubmitCurrentValue(); });
}

void ValueInteractable::SubmitIfManual() {
    if (!continuousSubmission) SubmitCurrentValue();
}

void ValueInteractable::UpdateCurrentValue() {
    if (const Slider* slider = SourceSlider()) currentValue = slider->GetValue();
    if (const InputField* field = SourceField()) OnInputFieldValueChanged(field->GetText());
}

void ValueInteractable::UpdateValueDisplay() {
    ShowText(valueDisplay, Format("Value: {0:F2}", LocalNumber{currentValue}));
    if (!feedbackDisplay || !hasConnectedTask) return;
    // The distance is passed in both cases, but only the second format shows it. A value of 42 for
    // a target of 50 ± 5 is "off by 8.0".
    feedbackDisplay->text =
        Format(IsValueInRange() ? "Target: {0:F1} ± {1:F1} ✓" : "Target: {0:F1} ± {1:F1} (off by {2:F1})",
               LocalNumber{targetValue}, LocalNumber{tolerance}, LocalNumber{DistanceToTarget()});
}

Slider* ValueInteractable::SourceSlider() const {
    return sourceType == ValueSourceType::Slider ? valueSlider.Get() : nullptr;
}

InputField* ValueInteractable::SourceField() const {
    return sourceType == ValueSourceType::InputField ? valueInputField.Get() : nullptr;
}

} // namespace ORV
