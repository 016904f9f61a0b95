#pragma once

#include <string>

#include "Engine/Types/Type.h"

namespace ORV {

enum class SceneTransitionState { Idle, Preloading, Validating, Activating, Cleaning, Error };

/// How far a transition has come. One record changes throughout a transition; `Idle` brings a fresh one.
struct TransitionProgress {
    std::string currentExperienceId;
    std::string targetExperienceId;
    SceneTransitionState state = SceneTransitionState::Idle;
    float progressPercent = 0; ///< From 0 to 1.
    std::string statusMessage = "Ready";
    bool hasError = false;
    std::string errorMessage;

    static void Describe(Engine::Type<TransitionProgress>& type);
};

} // namespace ORV
