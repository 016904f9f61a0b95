#pragma once

#include <string>
#include <variant>

#include "Engine/Core/Math.h"
#include "Engine/Input/Keys.h"

namespace Player {

/// One thing that the student has done with the mouse or the keyboard.
struct Gesture {
    struct Move {
        Engine::Vec2 pixel;
    };
    struct Press {};
    struct Release {};
    struct RightClick {};
    struct Wheel {
        float notches = 0; ///< Away from the student.
    };
    struct Key {
        Engine::KeyCode code = Engine::KeyCode::None;
        bool down = false;
    };
    struct Typing {
        std::string text;
    };
    struct Erase {};

    using Any = std::variant<Move, Press, Release, RightClick, Wheel, Key, Typing, Erase>;
};

} // namespace Player
