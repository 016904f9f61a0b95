#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// Outlines in world space, drawn for the designer by `Component::OnDrawGizmos`.
class Gizmos {
public:
    struct Stroke {
        Vec3 from, to;
        Color color;
    };

    void Line(Vec3 from, Vec3 to, Color color) { strokes.push_back({from, to, color}); }

    /// In the X-Z plane of `pose`.
    void Circle(const Pose& pose, float radius, Color color, int pieces = 32);
    void Sphere(Vec3 center, float radius, Color color);
    void Box(const Pose& pose, Vec3 size, Color color);

    const std::vector<Stroke>& Strokes() const { return strokes; }

private:
    std::vector<Stroke> strokes;
};

} // namespace Engine
