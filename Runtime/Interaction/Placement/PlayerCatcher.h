#pragma once

#include <vector>

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"

/// A safety net. A body whose name ends in a digit is stopped on touching it, and sent to that entry of
/// `transforms` if there is one.
class PlayerCatcher final : public Engine::Component, public Engine::ContactListener {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> transforms;

    static void Describe(Engine::Type<PlayerCatcher>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override { Catch(other); }
    void OnCollisionEnter(Engine::Collider& other) override { Catch(other); }

    void Catch(const Engine::Collider& other) const;
};
