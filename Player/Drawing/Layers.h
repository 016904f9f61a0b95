#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Player/Drawing/Plate.h"

namespace Player {

/// Something that lets what is behind it show through, and so must be drawn after that.
struct Layer {
    Engine::Vec3 center;
    std::optional<Plate> plate; ///< If it is flat.
    std::function<void()> draw;
};

/// Draws the farthest first. A flat layer goes by which side of it the others are on, since the distance
/// to the middle of a film says nothing about a ring that lies just above its far edge.
void DrawBackToFront(std::vector<Layer> layers, Engine::Vec3 eye);

} // namespace Player
