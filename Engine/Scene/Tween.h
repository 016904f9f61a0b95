#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Routine.h"

namespace Engine {

/// Calls `apply(t)` once a frame, starting in this one, with `t` rising to exactly 1, and ends a frame
/// after that. With no `seconds` it calls `apply(1)` and ends at once.
///
///     const auto turn = [&](float t) { hinge->SetLocalRotation(Slerp(from, to, SmoothStep(t))); };
///     co_await Tween(duration, turn);
template <class Apply>
Routine Tween(float seconds, Apply apply) {
    if (!(seconds > 0)) apply(1.0f);
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        apply(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

} // namespace Engine
