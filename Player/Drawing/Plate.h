#pragma once

#include <optional>

#include "Player/Drawing/View.h"

namespace Player {

/// A rectangle in space. Its own coordinates run along `right` and `up` from its centre; the lengths of
/// those two are its scale.
struct Plate {
    struct Crossing {
        float distance = 0;
        Engine::Vec2 point;
    };

    Engine::Vec3 center;
    Engine::Vec3 right = Engine::kRight;
    Engine::Vec3 up = Engine::kUp;
    Engine::Vec2 size;

    Engine::Vec3 At(Engine::Vec2 point) const { return center + right * point.x + up * point.y; }

    /// The coordinates of the nearest point of its plane.
    Engine::Vec2 PointOf(Engine::Vec3 position) const;

    /// The direction in which it is read.
    Engine::Vec3 Forward() const { return glm::normalize(glm::cross(right, up)); }
    bool Faces(Engine::Vec3 eye) const { return Engine::Dot(center - eye, Forward()) > 0; }

    /// A rectangle of the same plane and scale.
    Plate Part(Engine::Vec2 partCenter, Engine::Vec2 partSize) const { return {At(partCenter), right, up, partSize}; }

    /// The smallest rectangle of its plane that also holds `other`.
    Plate Joined(const Plate& other) const;

    std::optional<Crossing> CrossPlane(const Sightline& line) const;

    /// The distance at which `line` passes through the rectangle itself.
    std::optional<float> Hit(const Sightline& line) const;
};

} // namespace Player
