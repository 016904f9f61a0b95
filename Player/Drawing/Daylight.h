#pragma once

#include "Player/Drawing/Gl.h"
#include "Player/Drawing/View.h"

namespace Player {

/// The sky's colours, in sRGB, and the light that comes from above and from below, in linear terms.
struct Daylight {
    Engine::Vec3 zenith, horizon, ground;
    Engine::Vec3 fromAbove, fromBelow;

    /// From the current sky; a calm blue without one.
    static Daylight Current();
};

class SkyPainter {
public:
    SkyPainter();

    /// Fills whatever nothing solid has covered.
    void Draw(const Daylight& daylight, const View& view) const;

private:
    Gl::Program program;
    Gl::VertexArray noVertices;
};

} // namespace Player
