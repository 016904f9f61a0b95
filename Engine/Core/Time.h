#pragma once

#include <optional>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/DateTime.h"

namespace Engine {

/// A world's frame time and wall clock. Only the world advances it; components read it through `Time`.
struct Clock : Ambient<Clock> {
    /// With a `start` the wall clock follows the frames from there; without one it is the system's.
    explicit Clock(std::optional<DateTime> start) : start(start) {}

    DateTime WallTime() const { return start ? start->AddSeconds(unscaled) : DateTime::SystemNow(); }

    std::optional<DateTime> start;
    double now = 0;
    double unscaled = 0;
    float delta = 0;
    float scale = 1;
    int frame = 0;
};

namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled seconds since the application started, as of this frame.
inline float Now() { return static_cast<float>(Clock::Current().now); }
inline float Unscaled() { return static_cast<float>(Clock::Current().unscaled); }

/// The scaled length of this frame, or of the physics step while one is running.
inline float Delta() { return Clock::Current().delta; }

/// 1 in the first frame.
inline int Frame() { return Clock::Current().frame; }

} // namespace Time
} // namespace Engine
