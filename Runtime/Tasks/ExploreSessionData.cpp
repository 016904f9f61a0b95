/*
 * Works out how much of a scene was explored and registers the session record with the engine's
 * type system.
 */
#include "Runtime/Tasks/ExploreSessionData.h"

namespace ORV {

float ExploreSessionData::GetCoverage() const {
    // Keeps the division below from dividing by zero. Three of four tasks give 0.75, which
    // GetCoveragePercent turns into 75.
    if (totalTasksAvailable <= 0) return 0;
    return static_cast<float>(tasksInteractedWith) / static_cast<float>(totalTasksAvailable);
}

void ExploreSessionData::Describe(Engine::Type<ExploreSessionData>& type) {
    type.Field("totalTimeSeconds", &ExploreSessionData::totalTimeSeconds);
    type.Field("totalTasksAvailable", &ExploreSessionData::totalTasksAvailable);
    type.Field("tasksInteractedWith", &ExploreSessionData::tasksInteractedWith);
    type.Field("interactedTaskNames", &ExploreSessionData::interactedTaskNames);

    type.Operation("GetCoverage", &ExploreSessionData::GetCoverage);
    type.Operation("GetCoveragePercent", &ExploreSessionData::GetCoveragePercent);
}

} // namespace ORV
