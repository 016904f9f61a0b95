#pragma once

#include <vector>

#include "Player/Controls/Gesture.h"

union SDL_Event;

namespace Player {

/// What an event of the mouse or the keyboard amounts to; nothing for any other.
std::vector<Gesture::Any> GesturesOf(const SDL_Event& event);

} // namespace Player
