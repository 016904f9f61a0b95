#pragma once

#include <vector>

#include "Engine/UI/Slider.h"
#include "Player/Drawing/Plate.h"

namespace Player {

/// Widgets that lie in one plane, give or take a centimetre. Among them the order of the hierarchy
/// decides what is on top, and depth does not.
struct Sheet {
    /// Widgets count as a little nearer than they are, so that one on a solid surface wins over it.
    static constexpr float kDepthScale = 0.998f;

    Plate plate;
    std::vector<Engine::Widget*> widgets; ///< The lowest first.

    /// Every widget that shows in the world, which leaves out those of overlays.
    static std::vector<Sheet> All();
};

Plate PlateOf(const Engine::Widget& widget);

/// The width over which the centre of a slider's handle moves.
float HandleTravel(const Engine::Slider& slider);

/// The controls that the pointer is over and is holding down.
struct Highlight {
    Engine::Ref<Engine::Control> hovered;
    Engine::Ref<Engine::Control> pressed;
};

} // namespace Player
