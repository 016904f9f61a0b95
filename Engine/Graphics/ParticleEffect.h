#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A burst of sparks from its object's position. The player works out where they are from its age.
class ParticleEffect final : public Component {
public:
    int count = 40;
    float duration = 1;
    float speed = 0.5f;
    float size = 0.01f;
    Color color;
    bool loop = false;
    bool playOnAwake = false;

    /// Starts again if it is playing.
    void Play() { startTime = Time::Now(); }
    void Stop() { startTime.reset(); }
    bool IsPlaying() const { return startTime && (loop || Age() < duration); }

    /// Seconds since it was played.
    float Age() const { return startTime ? Time::Now() - *startTime : 0; }

    static void Describe(Type<ParticleEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::optional<float> startTime;
};

} // namespace Engine
