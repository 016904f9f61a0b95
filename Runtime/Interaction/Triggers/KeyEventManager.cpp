/*
 * Checks each binding against the keyboard state in every update and raises its press or release
 * event. Bindings are independent, so several may share a key.
 */
#include "Runtime/Interaction/Triggers/KeyEventManager.h"

#include "Engine/Scene/World.h"

using namespace Engine;

void KeyEventManager::KeyboardEvent::Describe(Type<KeyboardEvent>& type) {
    type.Field("keycode", &KeyboardEvent::keycode);
    type.Field("keyEvent", &KeyboardEvent::keyEvent);
    type.Field("keyReleaseEvent", &KeyboardEvent::keyReleaseEvent);
    type.Field("triggerOnPress", &KeyboardEvent::triggerOnPress)
        .Tooltip("Raise keyEvent once per press, rather than in every frame while the key is held");
}

void KeyEventManager::Describe(Type<KeyEventManager>& type) {
    type.Field("keyboardEvents", &KeyEventManager::keyboardEvents);
}

void KeyEventManager::OnUpdate() {
    const Keys& keys = Use<Keys>();
    // By index, since a listener may change the list.
    for (int i = 0; i < CountOf(keyboardEvents); ++i) {
        const KeyboardEvent& binding = keyboardEvents[i];
        const KeyCode key = binding.keycode;
        // With triggerOnPress, a key held for ten frames raises keyEvent once, otherwise in each
        // frame it is down. Release is looked at only when the press test fails, and does not
        // depend on triggerOnPress.
        if (binding.triggerOnPress ? keys.WentDown(key) : keys.IsDown(key)) binding.keyEvent.Raise();
        else if (keys.WentUp(key)) binding.keyReleaseEvent.Raise();
    }
}
