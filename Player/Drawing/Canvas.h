#pragma once

#include <span>
#include <vector>

#include "Player/Drawing/GpuTexture.h"
#include "Player/Drawing/Plate.h"
#include "Player/Drawing/TextLayout.h"
#include "Player/Drawing/Typeface.h"

namespace Player {

/// Draws unlit shapes with smooth edges, each over those before it. Nothing shows before `Flush`.
class Canvas {
public:
    struct Knot {
        Engine::Vec3 position;
        float width = 0;
        Engine::Color color;
    };

    explicit Canvas(GpuTextures& textures);

    /// Shapes go into the world, `depthScale` times as far from the eye as they really are.
    void BeginWorld(const View& view, float depthScale);

    /// Shapes go onto the screen. Gives the whole of it, which is 0.72 high whatever its pixels.
    Plate BeginScreen(Engine::Vec2 pixels);

    /// A rectangle with round corners, whose colour blends from `top` to `bottom`.
    void Box(const Plate& plate, float radius, Engine::Color top, Engine::Color bottom);
    void Box(const Plate& plate, float radius, Engine::Color color) { Box(plate, radius, color, color); }
    void Picture(const Plate& plate, const std::shared_ptr<Engine::Texture>& picture, Engine::Color tint);

    /// Left out when seen from behind, where it would read backwards.
    void Text(const Plate& plate, const TextLayout& layout, Typeface& typeface);

    /// A ribbon that faces the eye. One thinner than a pixel is drawn a pixel wide.
    void Line(std::span<const Knot> knots, bool loop);

    void Flush();

private:
    struct Vertex {
        Engine::Vec3 position;
        Engine::Color color;
        Engine::Vec2 point; ///< From the centre of a shape, or on a page of glyphs.
        Engine::Vec3 shape; ///< Half the width, half the height, and the corners' radius.
    };

    void Use(const Gl::Program& next, const std::shared_ptr<Engine::Texture>& nextTexture = nullptr);
    void AddBox(const Plate& plate, float radius, Engine::Color top, Engine::Color bottom);

    /// The corners come in two pairs, each pair in the same direction.
    void AddQuad(const std::array<Vertex, 4>& corners);
    float PixelSizeAt(Engine::Vec3 point) const { return view ? view->PixelSizeAt(point) : screenPixel; }

    GpuTextures& textures;
    Gl::Program shapes;
    Gl::Program pictures;
    Gl::Program glyphs;
    Gl::VertexArray array;
    Gl::Buffer buffer;

    std::optional<View> view; ///< None on the screen.
    float screenPixel = 0;
    Engine::Matrix toClip{1};

    const Gl::Program* program = &shapes;
    std::shared_ptr<Engine::Texture> texture;
    std::vector<Vertex> vertices;
};

} // namespace Player
