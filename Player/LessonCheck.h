#pragma once

#include "Engine/Scene/Content.h"

namespace Player {

/// What loads but cannot play, found in files that `Content::Check` has passed: task graphs that fail their
/// own validation, and rosters that the sign-in panel cannot use, in `errors`; tasks that a graph names but no
/// scene of the build list holds, and task names held twice where both can be loaded at once, in `warnings`.
void CheckLessons(Engine::Content& content, Engine::Problems& errors, Engine::Problems& warnings);

} // namespace Player
