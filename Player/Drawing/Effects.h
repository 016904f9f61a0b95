#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleEffect.h"
#include "Player/Drawing/Canvas.h"

// What is drawn as ribbons and dots.
namespace Player {

/// The line's points in the world, each with its width and colour.
std::vector<Canvas::Knot> KnotsOf(const Engine::LineRenderer& line);

/// The sparks are a function of the effect's age alone, so drawing uses up none of the world's random numbers.
void DrawSparks(Canvas& canvas, const Engine::ParticleEffect& effect, const View& view);

void DrawGizmos(Canvas& canvas);

} // namespace Player
