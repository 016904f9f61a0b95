#pragma once

#include <vector>

#include "Runtime/Tasks/TaskEnums.h"
#include "Runtime/Tasks/TaskTiming.h"

namespace ORV {

/// The times of a whole run, in seconds.
struct SequenceTiming {
    float sequenceStartTime = 0;
    float sequenceEndTime = 0;
    TaskMode taskMode = TaskMode::Guided;
    std::vector<TaskTiming> taskTimings;

    float TotalDuration() const { return sequenceEndTime - sequenceStartTime; }

    static void Describe(Engine::Type<SequenceTiming>& type);
};

} // namespace ORV
