/*
 * Holds an editable list of key bindings, each with its own press and release events.
 */
#pragma once

#include "Engine/Input/Keys.h"
#include "Engine/Scene/Component.h"

/// Binds keyboard keys to events.
class KeyEventManager final : public Engine::Component {
public:
    struct KeyboardEvent {
        Engine::KeyCode keycode = Engine::KeyCode::None;
        Engine::Event<> keyEvent;
        Engine::Event<> keyReleaseEvent;
        // When false, keyEvent repeats in each update while the key is down; keyReleaseEvent is
        // unaffected.
        bool triggerOnPress = true;

        static void Describe(Engine::Type<KeyboardEvent>& type);
    };

    std::vector<KeyboardEvent> keyboardEvents;

    static void Describe(Engine::Type<KeyEventManager>& type);

private:
    void OnUpdate() override;
};
