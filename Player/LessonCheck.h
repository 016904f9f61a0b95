#pragma once

#include "Engine/Scene/Content.h"

namespace Player {

/// What loads but cannot play, found in files that `Content::Check` has passed. In `errors`: task graphs that
/// fail their own validation or name a task that the scenes running them, with those loaded beside them, do not
/// hold; sequence managers left without a graph; task names held twice where both can be loaded at once; rosters
/// that the sign-in panel cannot use; courses that cannot run to their end; and what the lobby, its catalogue and
/// its operations need or name but cannot find. In `warnings`: what lets a run stop before its end, a path that
/// reaches only the first of two objects of one name, what the lobby offers wrongly or shows too soon, and a
/// service address that requests are refused at.
void CheckLessons(Engine::Content& content, Engine::Problems& errors, Engine::Problems& warnings);

} // namespace Player
