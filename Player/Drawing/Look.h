#pragma once

#include <memory>

#include "Engine/Graphics/Renderer.h"

namespace Player {

/// How a renderer's first slot looks: its material, under its property block.
struct Look {
    Engine::Color color;
    Engine::Color emission{0, 0, 0};
    std::shared_ptr<Engine::Texture> baseMap;
    std::shared_ptr<Engine::Texture> emissionMap;
    bool lit = true;

    static Look Of(const Engine::Renderer& renderer);
};

inline Engine::Vec3 Rgb(Engine::Color color) { return {color.r, color.g, color.b}; }
inline Engine::Color Faded(Engine::Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

} // namespace Player
