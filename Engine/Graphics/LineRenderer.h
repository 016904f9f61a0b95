#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

/// Draws an unlit line through its points. Width and colour blend from its start to its end.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.01f;
    float endWidth = 0.01f;
    Color startColor;
    Color endColor;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    static void Describe(Type<LineRenderer>& type);
};

} // namespace Engine
