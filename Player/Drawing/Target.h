#pragma once

#include <string>

#include "Player/Drawing/Gl.h"

namespace Player {

/// An image to draw into, with depth and with several samples a pixel.
class Target {
public:
    explicit Target(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    void Bind() const;

    /// Copies what was drawn to the window, which must be of the same size.
    void Show() const;

    /// What was drawn, as the bytes of a PNG file.
    std::string ToPng() const;

private:
    /// Averages the samples, and leaves the result bound for reading.
    void Resolve() const;
    void CopyTo(GLuint framebuffer) const;

    glm::ivec2 size;
    Gl::Renderbuffer colorSamples, depthSamples, colors;
    Gl::Framebuffer sampled, resolved;
};

} // namespace Player
