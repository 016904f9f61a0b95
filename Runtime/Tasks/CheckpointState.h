#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/TaskEnums.h"

namespace ORV {

/// What a checkpoint would save, stamped with the time of its making. Runs do not execute checkpoints yet.
struct CheckpointState {
    std::string checkpointId;
    std::string checkpointName;
    float timestamp;
    Engine::DateTime saveTime;
    Engine::OrderedMap<Engine::Value> sequenceData;
    Engine::OrderedMap<Engine::Value> savedData;
    std::vector<std::string> completedTaskIds;
    Engine::OrderedMap<TaskCompletionState> taskStates;
    int retryCount = 0;

    /// With a new GUID and no name.
    CheckpointState();
    explicit CheckpointState(const std::string& id) : CheckpointState(id, id) {}
    CheckpointState(std::string id, std::string name);

    static void Describe(Engine::Type<CheckpointState>& type);
};

} // namespace ORV
