#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Player {

/// A half-line. Distances along it count in lengths of `direction`.
struct Sightline {
    Engine::Vec3 origin;
    Engine::Vec3 direction;

    Engine::Vec3 At(float distance) const { return origin + direction * distance; }

    /// Nothing when the plane is parallel to it or behind it.
    std::optional<float> DistanceToPlane(Engine::Vec3 point, Engine::Vec3 normal) const;
};

/// What an eye sees of the world. Pixels count from the top left corner.
struct View {
    static constexpr glm::ivec2 kUsualSize{1280, 720};

    Engine::Pose eye{{0, 1.6f, 0}};
    float fieldOfView = 60;
    Engine::Vec2 size{kUsualSize};

    /// Through the current camera; without one, that of a person standing at the origin.
    static View Current(Engine::Vec2 size = kUsualSize);

    /// A `depthScale` below 1 brings everything that much nearer without moving it on the screen.
    Engine::Matrix WorldToClip(float depthScale = 1) const;

    /// Its direction is one metre long.
    Sightline Through(Engine::Vec2 pixel) const;
    Engine::Vec2 PixelOf(Engine::Vec3 point) const;
    bool Sees(Engine::Vec3 point) const;

    /// The metres that one pixel covers at `point`.
    float PixelSizeAt(Engine::Vec3 point) const;
};

} // namespace Player
