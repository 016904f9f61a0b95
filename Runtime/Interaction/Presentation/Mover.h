#pragma once

#include "Engine/Scene/Component.h"

/// Moves its object in a straight line for a while, and then destroys it.
class Mover final : public Engine::Component {
public:
    Engine::Vec3 direction{};
    float speed = 0;
    float duration = 0;

    static void Describe(Engine::Type<Mover>& type);

private:
    void OnStart() override { startTime = Engine::Time::Now(); }
    void OnUpdate() override;

    float startTime = 0;
};
