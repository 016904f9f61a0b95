#pragma once

#include <string>
#include <vector>

#include "Engine/UI/TextDisplay.h"

namespace Engine {

/// Empties `display` and appends `pieces` to it at an even pace, the first at once. It ends after
/// `seconds`, or at once when there are no pieces. A missing display changes nothing about the timing.
Routine Reveal(Ref<TextDisplay> display, std::vector<std::string> pieces, float seconds);

} // namespace Engine
