/*
 * Places a collider's geometry in the world, measures distances to it, casts rays at it and
 * supplies its Bullet shape. `Place` must run first: it sets the pose, mesh and scale, and the
 * bounds that let the queries turn down far things cheaply. The Bullet shape is made on demand and
 * dropped when mesh or scale changes. Spheres are worked out by formula; for other kinds distances
 * go through Bullet's solver, and rays meet the mesh's triangles.
 */
#include "Engine/Physics/Internal/Solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Physics/Internal/BulletMath.h"

namespace Engine {
namespace {

using Kind = Collider::Geometry::Kind;

/// How much edges are rounded. Bullet's own 4 cm would swallow a pen.
constexpr float kSkin = 5e-5f;
// Half of this is the skin itself, so the core of the thinnest box, its half size less the margin,
// does not become negative.
constexpr float kSmallest = 2 * kSkin;

// Null for a mesh collider without a mesh, which `Place` turns into an empty solid.
std::shared_ptr<const Mesh> MeshOf(const Collider::Geometry& geometry) {
    if (geometry.kind == Kind::Mesh) return geometry.mesh;
    return Mesh::Of(geometry.kind == Kind::Box ? Mesh::Shape::Cube : Mesh::Shape::Sphere);
}

/// Never zero. Only a mesh can be mirrored, and a sphere stays round.
Vec3 ScaleOf(const Collider::Geometry& geometry, const SceneObject& object) {
    // A product of (2, -3, 0) gives a mesh (2, -3, 0.0001), a box (2, 3, 0.0001) and a sphere 3 on
    // every axis. `Place` and `CastAtTriangles` divide by the result, hence the lower limit.
    const Vec3 given = geometry.size * object.WorldScale();
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = Clamp(std::abs(given[axis]), kSmallest, Solid::kFarthest);
        if (geometry.kind == Kind::Mesh && given[axis] < 0) scale[axis] *= -1;
    }
    return geometry.kind == Kind::Sphere ? Vec3(std::max({scale.x, scale.y, scale.z})) : scale;
}

/// With their faces known, shapes meet along a whole edge at once, and a rolling pen does not sink in.
std::shared_ptr<btConvexShape> NewShape(Kind kind, const Mesh& mesh, Vec3 scale) {
    if (kind == Kind::Sphere) return std::make_shared<btSphereShape>(scale.x / 2);
    if (kind == Kind::Box) {
        auto box = std::make_shared<btBoxShape>(ToBullet(scale / 2.0f));
        box->setMargin(kSkin);
        box->initializePolyhedralFeatures();
        return box;
    }
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kSkin);
    // `false` puts off working out the bounds for each point, so `recalcLocalAabb` has to follow
    // the loop.
    for (const Mesh::Vertex& vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex.position * scale), false);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    return hull;
}

/// Zero or less when they overlap.
float Gap(const btConvexShape& a, const Pose& poseOfA, const btConvexShape& b, const Pose& poseOfB) {
    btGjkEpaSolver2::sResults results{};
    // The solver measures between the cores without their margins, so both margins come off: cores
    // 0.001 apart with two skins of 0.00005 leave 0.0009. It reports failure when the cores
    // overlap, which counts as touching.
    if (!btGjkEpaSolver2::Distance(&a, ToBullet(poseOfA), &b, ToBullet(poseOfB), {1, 0, 0}, results)) return 0;
    return static_cast<float>(results.distance - a.getMargin() - b.getMargin());
}

struct Crossing {
    float distance;
    Vec2 weights; ///< Of the second and the third corner.
};

// Solves for the point that lies both on the ray and on the triangle's plane, as a + x(b - a) +
// y(c - a). Either sign of the determinant is accepted, so both sides can be hit; zero means that
// the ray runs along the plane.
std::optional<Crossing> CrossTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kSeam = 1e-5f; // So that no ray slips between two triangles.
    const Vec3 across = glm::cross(direction, c - a);
    const float determinant = Dot(b - a, across);
    if (determinant == 0) return {};
    const Vec3 along = glm::cross(origin - a, b - a);
    const Vec2 weights = Vec2(Dot(origin - a, across), Dot(direction, along)) / determinant;
    if (!(weights.x >= -kSeam && weights.y >= -kSeam && weights.x + weights.y <= 1 + kSeam)) return {};
    return Crossing{Dot(c - a, along) / determinant, weights};
}

} // namespace

void Solid::Place(const Collider::Geometry& geometry, const SceneObject& object) {
    pose = {object.ToWorld(geometry.center), object.Rotation()};
    const std::shared_ptr<const Mesh> newMesh = MeshOf(geometry);
    if (!newMesh || newMesh->Triangles().empty() || !(Length(pose.position) < kFarthest)) {
        // A null mesh is what marks the solid as empty. It also makes the next valid mesh count as
        // new.
        mesh = nullptr;
        return;
    }

    // Turning an object changes its world scale by rounding, which is not worth a new shape.
    const Vec3 newScale = ScaleOf(geometry, object);
    // The old scale is kept while the ratio is close to 1, so small changes add up against the
    // scale the shape was made with. From 2 to 2.0001 keeps the shape; from 2 to 2.001 replaces
    // it. The simulation notices a new shape by its pointer.
    if (newMesh != mesh || !(Distance(newScale / scale, Vec3(1)) < 1e-4f)) {
        kind = geometry.kind;
        mesh = newMesh;
        scale = newScale;
        shape = nullptr;
    }

    // The bounds are turned and scaled about the object's origin, then moved to the position and
    // widened by the skin. An unturned cube of size 1 at x = 10 reaches from 9.49995 to 10.50005.
    const Bounds bounds = mesh->GetBounds().Transformed(glm::scale(glm::mat4_cast(pose.rotation), scale));
    lowest = pose.position + bounds.center - bounds.size / 2.0f - kSkin;
    highest = pose.position + bounds.center + bounds.size / 2.0f + kSkin;
}

const std::shared_ptr<btConvexShape>& Solid::Shape() const {
    if (!shape) shape = NewShape(kind, *mesh, scale);
    return shape;
}

std::optional<RayHit> Solid::Cast(const Ray& ray) const {
    const Vec3 end = ray.origin + ray.direction * ray.length;
    if (!BoundsMeet(glm::min(ray.origin, end), glm::max(ray.origin, end))) return {};
    return kind == Kind::Sphere ? CastAtSphere(ray) : CastAtTriangles(ray);
}

void Solid::AppendTriangles(std::vector<Vec3>& corners) const {
    if (IsEmpty()) return;
    for (Mesh::Triangle triangle : mesh->Triangles()) {
        // Mirroring on one or three axes reverses the winding, and swapping two corners restores
        // it. Mirroring on two axes leaves it as it was.
        if (scale.x * scale.y * scale.z < 0) std::swap(triangle[1], triangle[2]);
        for (const int index : triangle)
            corners.push_back(pose.position + pose.rotation * (mesh->Vertices()[index].position * scale));
    }
}

void Solid::Draw(Gizmos& gizmos, Color color) const {
    if (IsEmpty()) return;
    if (kind == Kind::Sphere) return gizmos.Sphere(pose.position, scale.x / 2, color);
    const Bounds& bounds = mesh->GetBounds();
    gizmos.Box({pose.position + pose.rotation * (bounds.center * scale), pose.rotation}, bounds.size * scale, color);
}

float Solid::DistanceTo(Vec3 point) const {
    // Callers must rule out an empty solid first, as `IsWithin` does through `BoundsMeet`.
    if (kind == Kind::Sphere) return Distance(point, pose.position) - scale.x / 2;
    return Gap(*Shape(), pose, btSphereShape(0), {point});
}

float Solid::DistanceTo(const Solid& other) const {
    // A sphere is its centre less its radius: centres 3 apart with radii 1 and 0.5 leave 1.5. The
    // next line swaps the two, and that call ends here.
    if (kind == Kind::Sphere) return other.DistanceTo(pose.position) - scale.x / 2;
    if (other.kind == Kind::Sphere) return other.DistanceTo(*this);
    return Gap(*Shape(), pose, *other.Shape(), other.pose);
}

std::optional<RayHit> Solid::CastAtSphere(const Ray& ray) const {
    const float radius = scale.x / 2;
    // With the centre 5 ahead, 0.6 off the line and a radius of 1, half the chord is the root of 1
    // - 0.36, so the hit is at 5 - 0.8 = 4.2. From inside the distance is negative, and nothing is
    // hit.
    const float toNearest = Dot(pose.position - ray.origin, ray.direction);
    const float halfChordSquared =
        radius * radius - SquaredLength(ray.origin + ray.direction * toNearest - pose.position);
    if (halfChordSquared < 0) return {};
    const float distance = toNearest - std::sqrt(halfChordSquared);
    if (!(distance >= 0 && distance <= ray.length)) return {};
    const Vec3 point = ray.origin + ray.direction * distance;
    return RayHit{.point = point, .normal = (point - pose.position) / radius, .distance = distance};
}

std::optional<RayHit> Solid::CastAtTriangles(const Ray& ray) const {
    // In the mesh's space the direction is no longer of length 1, so distances along it stay metres.
    const Quat inverse = glm::conjugate(pose.rotation);
    const Vec3 origin = inverse * (ray.origin - pose.position) / scale;
    const Vec3 direction = inverse * ray.direction / scale;

    std::optional<RayHit> nearest;
    for (const Mesh::Triangle& triangle : mesh->Triangles()) {
        const Mesh::Vertex& a = mesh->Vertices()[triangle[0]];
        const Mesh::Vertex& b = mesh->Vertices()[triangle[1]];
        const Mesh::Vertex& c = mesh->Vertices()[triangle[2]];
        const std::optional<Crossing> crossing = CrossTriangle(origin, direction, a.position, b.position, c.position);
        if (!crossing) continue;
        const auto [distance, weights] = *crossing;
        // The limit shrinks to the nearest hit so far, so the last one kept is the nearest.
        if (!(distance >= 0 && distance <= (nearest ? nearest->distance : ray.length))) continue;

        const Vec3 outwards = glm::cross(b.position - a.position, c.position - a.position);
        const bool fromBehind = Dot(outwards, direction) > 0;
        // A ray that starts inside a box meets nothing, as with a sphere. A mesh is hit from
        // behind too, with the normal turned towards the ray.
        if (fromBehind && kind == Kind::Box) continue;
        // Normals are divided by the scale where points are multiplied, or they would tilt on a
        // stretched mesh: at scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is turned.
        nearest = RayHit{.point = ray.origin + ray.direction * distance,
                         .normal = pose.rotation * glm::normalize((fromBehind ? -outwards : outwards) / scale),
                         .distance = distance};
        if (kind == Kind::Mesh) nearest->uv = a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
    }
    return nearest;
}

} // namespace Engine
