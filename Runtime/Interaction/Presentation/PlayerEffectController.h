#pragma once

#include "Engine/Graphics/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/ContactListener.h"

/// Keeps an effect hidden until it is asked for, and raises a pair of events when a named object arrives.
class PlayerEffectController final : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Event<> triggerEffect;
    Engine::Event<> delayEvent;
    Engine::Ref<Engine::Animator> animator;
    float delay = 3;
    std::string triggerName;
    Engine::Ref<Engine::MeshRenderer> renderer;

    void PlayAnimationOnce() { ShowEffect(true); }

    /// Raises `triggerEffect` now and `delayEvent` later, whatever earlier calls have pending.
    void TriggerEffectMethod();

    static void Describe(Engine::Type<PlayerEffectController>& type);

private:
    void OnStart() override { ShowEffect(false); }
    void OnTriggerEnter(Engine::Collider& other) override;

    void ShowEffect(bool on) const;
};
