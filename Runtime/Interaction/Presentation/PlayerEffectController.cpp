/*
 * Holds two separate parts. One hides the renderer and animator at start and shows them on
 * PlayAnimationOnce; the other raises `triggerEffect` and later `delayEvent`, on request or when
 * the named object enters. The class itself does not join them: an event has to be bound to
 * PlayAnimationOnce for an arrival to show the effect.
 */
#include "Runtime/Interaction/Presentation/PlayerEffectController.h"

#include "Engine/Physics/Collider.h"

using namespace Engine;

void PlayerEffectController::TriggerEffectMethod() {
    triggerEffect.Raise();
    // Each call has its own timer. With a delay of 3, calls at seconds 0 and 1 raise the event at
    // 3 and 4.
    CallAfter(delay, [this] { delayEvent.Raise(); });
}

void PlayerEffectController::Describe(Type<PlayerEffectController>& type) {
    type.Field("triggerEffect", &PlayerEffectController::triggerEffect);
    type.Field("delayEvent", &PlayerEffectController::delayEvent);
    type.Field("animator", &PlayerEffectController::animator);
    type.Field("delay", &PlayerEffectController::delay).Tooltip("Seconds between the two events");
    type.Field("triggerName", &PlayerEffectController::triggerName).Tooltip("The exact name of the awaited object");
    type.Field("renderer", &PlayerEffectController::renderer);
    type.Operation("PlayAnimationOnce", &PlayerEffectController::PlayAnimationOnce);
    type.Operation("TriggerEffectMethod", &PlayerEffectController::TriggerEffectMethod);
}

void PlayerEffectController::OnTriggerEnter(Collider& other) {
    if (other.Name() == triggerName) TriggerEffectMethod();
}

// Either part may be left unset, and the other still follows.
void PlayerEffectController::ShowEffect(bool on) const {
    if (renderer) renderer->SetEnabled(on);
    if (animator) animator->SetEnabled(on);
}
