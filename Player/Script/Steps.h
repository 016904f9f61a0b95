#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Player/Script/Words.h"
#include "Player/Stage.h"

namespace Player {

/// A step that has been read and is ready to run.
using Action = std::function<void(Stage&)>;

struct StepKind {
    std::string name;
    std::string_view arguments;
    std::string_view help;
    Action (*read)(Words& words);
};

/// Waiting, and what stands in for the editor: calls, commands and looking at values.
std::vector<StepKind> EditorSteps();

/// What stands in for a student at the user interface and the keyboard.
std::vector<StepKind> InterfaceSteps();

/// What stands in for a student's hands and stylus.
std::vector<StepKind> HandSteps();

/// By its path of names in any loaded scene, active or not. Throws `StepError` when there is none.
Engine::SceneObject& ObjectAt(const std::string& path);

/// Runs as many frames as come nearest to `seconds`.
void Wait(Stage& stage, float seconds);

} // namespace Player
