#pragma once

#include <string>

#include "Player/Drawing/Sheet.h"

namespace Player {

/// What the player shows besides the world.
struct Extras {
    Highlight highlight;
    std::string hint;
    bool gizmos = false;
};

} // namespace Player
