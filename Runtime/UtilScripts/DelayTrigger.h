#pragma once

#include "Engine/Scene/Component.h"

namespace ORV {

/// Raises `action` a set time after it is triggered.
class DelayTrigger final : public Engine::Component {
public:
    float delay = 1;
    Engine::Event<> action;
    bool logTriggerEvents = false;

    /// Ignored while a wait is pending, unless `force` restarts it.
    void Trigger(bool force = false);

    /// Takes the place of a pending wait.
    void TriggerWithCustomDelay(float customDelay);
    void TriggerImmediate();
    void CancelTrigger();

    bool IsTriggerActive() const { return wait.IsRunning(); }

    /// The whole of `delay` while any wait is pending: it does not count down.
    float GetRemainingTime() const { return IsTriggerActive() ? delay : 0; }

    static void Describe(Engine::Type<DelayTrigger>& type);

private:
    void OnDisable() override { CancelTrigger(); }

    void Restart(float seconds, std::string endMessage);
    Engine::Routine TriggerAfterDelay(float seconds, std::string endMessage);
    Engine::Logger Log() const { return {logTriggerEvents, "DelayTrigger on {0}: ", Name()}; }

    Engine::RoutineHandle wait;
};

} // namespace ORV
