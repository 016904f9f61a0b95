/*
 * Builds a preset of texts and flags for a task mode, and registers the settings' fields by name.
 * The preset is a fresh value that the caller may change freely, as no state is shared between
 * calls.
 */
#include "Runtime/Tasks/TaskModeSettings.h"

namespace ORV {

TaskModeSettings TaskModeSettings::GetDefaultSettings(TaskMode mode) {
    // Begins with the member defaults, so a case lists just what differs from them. Guided changes
    // the text alone, and a value outside the four modes comes back with the plain defaults and no
    // text.
    TaskModeSettings settings;
    switch (mode) {
    case TaskMode::Guided:
        settings.instructions = "Follow the instructions carefully to complete this task.";
        break;
    case TaskMode::Evaluation:
        settings.instructions = "Complete this task to the best of your ability. You are being evaluated.";
        // The text above stays filled in; this flag merely turns its display off.
        settings.showInstructions = false;
        settings.showHints = false;
        settings.showProgress = false;
        settings.allowRetry = false;
        settings.showTimer = true;
        settings.showObjectHighlight = false;
        // The one preset with a limit: the other three keep the default of 0.
        settings.timeLimit = 300;
        break;
    case TaskMode::Explore:
        settings.instructions = "Explore and interact with the environment freely.";
        settings.showInstructions = false;
        // Skipping goes together with `isRequired` being off, here and in Practice. Guided and
        // Evaluation keep the opposite pair.
        settings.enableSkip = true;
        settings.isRequired = false;
        break;
    case TaskMode::Practice:
        settings.instructions = "Practice this task. Take your time and try different approaches.";
        settings.enableSkip = true;
        settings.isRequired = false;
        break;
    }
    return settings;
}

void TaskModeSettings::Describe(Engine::Type<TaskModeSettings>& type) {
    type.Field("instructions", &TaskModeSettings::instructions).Multiline();
    type.Field("visualHints", &TaskModeSettings::visualHints).Tooltip("Visual hint objects to show/hide");
    type.Field("audioHints", &TaskModeSettings::audioHints).Tooltip("Audio clips for hints");
    type.Field("showInstructions", &TaskModeSettings::showInstructions);
    type.Field("showHints", &TaskModeSettings::showHints);
    type.Field("showProgress", &TaskModeSettings::showProgress);
    type.Field("allowRetry", &TaskModeSettings::allowRetry);
    type.Field("showTimer", &TaskModeSettings::showTimer);
    type.Field("enableSkip", &TaskModeSettings::enableSkip);
    type.Field("showObjectHighlight", &TaskModeSettings::showObjectHighlight);
    type.Field("isRequired", &TaskModeSettings::isRequired);
    type.Field("timeLimit", &TaskModeSettings::timeLimit);
}

} // namespace ORV
