#pragma once

#include "Engine/Scene/Content.h"

namespace Player {

/// What loads but cannot play, found in files that `Content::Check` has passed. In `errors`: task graphs that
/// fail their own validation or name a task that no scene of the build list holds; task names held twice where
/// both can be loaded at once; rosters that the sign-in panel cannot use; and what the lobby's catalogue and
/// its operations name but cannot find. In `warnings`: what lets a run stop before its end, and a service
/// address that requests are refused at.
void CheckLessons(Engine::Content& content, Engine::Problems& errors, Engine::Problems& warnings);

} // namespace Player
