#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Tasks/TaskEnums.h"

namespace ORV {

/// What a task shows in one mode. `ORVTask` itself acts on `instructions`, `showInstructions` and
/// `showObjectHighlight` alone.
struct TaskModeSettings {
    std::string instructions;
    std::vector<Engine::Ref<Engine::SceneObject>> visualHints;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioHints;
    bool showInstructions = true;
    bool showHints = true;
    bool showProgress = true;
    bool allowRetry = true;
    bool showTimer = false;
    bool enableSkip = false;
    bool showObjectHighlight = true;
    bool isRequired = true;
    float timeLimit = 0;

    /// What suits a mode. A new task does not start from these, but from the plain defaults.
    static TaskModeSettings GetDefaultSettings(TaskMode mode);

    static void Describe(Engine::Type<TaskModeSettings>& type);
};

} // namespace ORV
