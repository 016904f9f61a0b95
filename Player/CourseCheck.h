#pragma once

#include "Engine/Types/Reader.h"
#include "Runtime/SceneManagement/CompositeExperience.h"

namespace Player {

/// A course must be one that can run to its end: each module valid and its id its own, and each prerequisite a
/// module of the course that some order of the modules meets. Warns of prerequisites that make a module start
/// before one that comes earlier in `sequentialOrder`.
void CheckCourse(const ORV::CompositeExperience& course, const std::string& path, Engine::Problems& errors,
                 Engine::Problems& warnings);

} // namespace Player
