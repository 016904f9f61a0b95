#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Types/Reader.h"

namespace Engine {

/// Triangles with texture coordinates. Seen from outside, their corners run clockwise.
class Mesh final : public Asset {
public:
    /// Each fills one metre around its origin. `Quad` lies in the X-Z plane, facing up, with u along X
    /// and v along Z; `Cylinder` and `Cone` stand along Y, the cone's point at the top.
    enum class Shape { Quad, Cube, Sphere, Cylinder, Cone };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    using Triangle = std::array<int, 3>;

    Mesh(std::vector<Vertex> vertices, std::vector<Triangle> triangles);

    static std::shared_ptr<Mesh> Of(Shape shape);

    /// Files name a mesh by its shape.
    static std::shared_ptr<Mesh> Open(const std::string& name, Reader& reader);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Triangle>& Triangles() const { return triangles; }
    const Bounds& GetBounds() const { return bounds; }

private:
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    Bounds bounds;
};

} // namespace Engine
