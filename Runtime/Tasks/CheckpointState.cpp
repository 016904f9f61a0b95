/*
 * Builds checkpoint records and names their fields for the engine's type description. The default
 * constructor and the single-id one both end in the two-argument constructor, so the time stamps
 * are taken in one place.
 */
#include "Runtime/Tasks/CheckpointState.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace ORV {

using namespace Engine;

CheckpointState::CheckpointState() : CheckpointState(Random::Guid(), "") {}

// Both times are read at construction, one from each clock. The data, the task lists and the retry
// count start empty or zero.
CheckpointState::CheckpointState(std::string id, std::string name)
    : checkpointId(std::move(id)), checkpointName(std::move(name)), timestamp(Time::Now()), saveTime(DateTime::Now()) {}

void CheckpointState::Describe(Type<CheckpointState>& type) {
    type.Field("checkpointId", &CheckpointState::checkpointId);
    type.Field("checkpointName", &CheckpointState::checkpointName);
    type.Field("timestamp", &CheckpointState::timestamp);
    type.Field("saveTime", &CheckpointState::saveTime);
    type.Field("sequenceData", &CheckpointState::sequenceData);
    type.Field("savedData", &CheckpointState::savedData);
    type.Field("completedTaskIds", &CheckpointState::completedTaskIds);
    type.Field("taskStates", &CheckpointState::taskStates);
    type.Field("retryCount", &CheckpointState::retryCount);
}

} // namespace ORV
