#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/TaskTiming.h"

namespace ORV {

/// The summary of one finished run. It holds copies, so it outlives the run's scene.
struct SequenceCompletionData {
    std::string experienceId;
    std::string experienceName;
    std::string username;
    std::string sessionId;
    Engine::DateTime startTime;
    Engine::DateTime completionTime;
    bool wasSuccessful = false;
    std::vector<TaskTiming> completedTasks;
    Engine::OrderedMap<Engine::Value> finalSharedData;

    /// In seconds.
    float GetTotalDuration() const { return static_cast<float>(completionTime - startTime); }

    static void Describe(Engine::Type<SequenceCompletionData>& type);
};

} // namespace ORV
