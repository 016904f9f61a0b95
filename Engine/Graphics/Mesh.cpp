/*
 * Builds simple shapes out of curved or flat patches and hands out one shared mesh for each. Of
 * looks in a static array and calls Build the first time a shape is wanted. Build fills a
 * MeshBuilder, whose faces and turned sides all go through AddPatch, and moves its lists into a
 * Mesh, which measures its own bounds. Open turns a name into a shape and ends in Of, so meshes
 * named in files and in code are the same objects.
 */
#include "Engine/Graphics/Mesh.h"

#include <numbers>

#include "Engine/Core/Lists.h"
#include "Engine/Types/Type.h"

namespace Engine {
namespace {

// Steps in a full turn, 11.25 degrees each. The sphere takes half as many from pole to pole, which
// is again 11.25 degrees a step.
constexpr int kAround = 32;

struct MeshBuilder {
    /// `at(uv)` gives the surface; seen from outside, u runs to the right and v upwards.
    template <class At>
    void AddPatch(int columns, int rows, At at) {
        // Indices count from the vertices already present, so one builder can take several
        // patches. A grid needs one more vertex than cells each way: 32 by 1 cells make 66
        // vertices and 64 triangles.
        const int first = CountOf(vertices);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                vertices.push_back(at(Vec2(column, row) / Vec2(columns, rows)));
                if (row == rows || column == columns) continue;
                // In a single cell with first = 0, corner is 0 and above is 2, which gives
                // triangles 0-2-3 and 0-3-1, both clockwise from outside.
                const int corner = first + row * (columns + 1) + column;
                const int above = corner + columns + 1;
                triangles.push_back({corner, above, above + 1});
                triangles.push_back({corner, above + 1, corner + 1});
            }
        }
    }

    void AddFace(Vec3 normal, Vec3 upwards, float distance) {
        // Both inputs must be unit vectors at right angles, or the face is not one metre square.
        const Vec3 right = glm::cross(normal, upwards);
        AddPatch(1, 1, [&](Vec2 uv) {
            return Mesh::Vertex{normal * distance + right * (uv.x - 0.5f) + upwards * (uv.y - 0.5f), normal, uv};
        });
    }

    /// Turns a line about Y. Its ends are given as (radius, height).
    void AddTurned(Vec2 from, Vec2 to) {
        // The direction of the line decides which way the normals face. Going up the cylinder's
        // side, along is (0, 1) and the normal is outwards; going out along its bottom, (0.5, 0)
        // gives straight down. Swapping the ends would turn the surface inside out.
        const Vec2 along = to - from;
        AddPatch(kAround, 1, [&](Vec2 uv) {
            const Vec2 point = from + along * uv.y;
            return Mesh::Vertex{Outwards(uv.x) * point.x + kUp * point.y,
                                Normalized(Outwards(uv.x) * along.y - kUp * along.x), uv};
        });
    }

    // The minus sign makes u run to the right for someone looking from outside. Turns 0 and 1
    // point the same way, so the seam has two columns of vertices and u can reach 1 there.
    static Vec3 Outwards(float turns) { return AngleAxis(-360 * turns, kUp) * kForward; }

    std::vector<Mesh::Vertex> vertices;
    std::vector<Mesh::Triangle> triangles;
};

std::shared_ptr<Mesh> Build(Mesh::Shape shape) {
    MeshBuilder builder;
    switch (shape) {
    case Mesh::Shape::Quad:
        builder.AddFace(kUp, kForward, 0);
        break;
    case Mesh::Shape::Cube:
        for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) builder.AddFace(side, kUp, 0.5f);
        // The ends need another upwards vector: crossing kUp with itself would give no right-hand
        // direction.
        for (const Vec3& end : {kUp, -kUp}) builder.AddFace(end, kForward, 0.5f);
        break;
    case Mesh::Shape::Sphere:
        builder.AddPatch(kAround, kAround / 2, [](Vec2 uv) {
            // Runs from the bottom pole to the top: v = 0 gives a normal straight down, 0.5
            // straight outwards and 1 straight up.
            const float angle = uv.y * std::numbers::pi_v<float>;
            const Vec3 normal = MeshBuilder::Outwards(uv.x) * std::sin(angle) - kUp * std::cos(angle);
            return Mesh::Vertex{normal * 0.5f, normal, uv};
        });
        break;
    case Mesh::Shape::Cylinder:
        // The profile is followed from the bottom centre round to the top centre, so the normals
        // face out. The rims are not shared between the parts, which keeps their edges sharp.
        builder.AddTurned({0, -0.5f}, {0.5f, -0.5f});
        builder.AddTurned({0.5f, -0.5f}, {0.5f, 0.5f});
        builder.AddTurned({0.5f, 0.5f}, {0, 0.5f});
        break;
    case Mesh::Shape::Cone:
        builder.AddTurned({0, -0.5f}, {0.5f, -0.5f});
        builder.AddTurned({0.5f, -0.5f}, {0, 0.5f});
        break;
    }
    auto mesh = std::make_shared<Mesh>(std::move(builder.vertices), std::move(builder.triangles));
    mesh->SetPath(EnumName(shape));
    return mesh;
}

} // namespace

Mesh::Mesh(std::vector<Vertex> givenVertices, std::vector<Triangle> givenTriangles)
    : vertices(std::move(givenVertices)), triangles(std::move(givenTriangles)) {
    // Starting from a vertex instead of zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec3 lowest = EntryAt(vertices, 0).position;
    Vec3 highest = lowest;
    for (const Vertex& vertex : vertices) {
        lowest = glm::min(lowest, vertex.position);
        highest = glm::max(highest, vertex.position);
    }
    bounds = Bounds::Between(lowest, highest);
}

std::shared_ptr<Mesh> Mesh::Of(Shape shape) {
    // The enum's value is the index, and the array keeps a built mesh alive until the program
    // ends.
    static std::array<std::shared_ptr<Mesh>, EnumNames<Shape>().size()> built;
    std::shared_ptr<Mesh>& mesh = built.at(static_cast<std::size_t>(shape));
    if (!mesh) mesh = Build(shape);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Open(const std::string& name, Reader& reader) {
    const std::optional<int> shape = Detail::ReadEnum(EnumNames<Shape>(), Json(name), reader);
    return shape ? Of(static_cast<Shape>(*shape)) : nullptr;
}

} // namespace Engine
