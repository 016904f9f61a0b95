#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"

namespace ORV {

/// How much of a scene a student has explored.
struct ExploreSessionData {
    float totalTimeSeconds = 0;
    int totalTasksAvailable = 0;
    int tasksInteractedWith = 0;
    std::vector<std::string> interactedTaskNames; ///< In the order they were first worked on.

    /// From 0 to 1; 0 when there are no tasks.
    float GetCoverage() const;
    float GetCoveragePercent() const { return GetCoverage() * 100; }

    static void Describe(Engine::Type<ExploreSessionData>& type);
};

} // namespace ORV
