#pragma once

#include <string>

#include "Engine/Types/Type.h"

namespace ORV {

/// One completion that a run accepted. Times are in seconds.
struct TaskTiming {
    std::string taskId;
    std::string taskName;
    float startTime = 0;
    float duration = 0;
    float completionTime = 0;
    bool wasSuccessful = false;
    std::string failureReason;
    int attemptCount = 0;
    Engine::OrderedMap<float> metrics;

    static void Describe(Engine::Type<TaskTiming>& type);
};

} // namespace ORV
