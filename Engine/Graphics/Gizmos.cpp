/*
 * Builds wire shapes from single lines, with spheres made of circles.
 */
#include "Engine/Graphics/Gizmos.h"

namespace Engine {

void Gizmos::Circle(const Pose& pose, float radius, Color color, int pieces) {
    const auto point = [&](int i) {
        const float degrees = 360 * static_cast<float>(i) / static_cast<float>(pieces);
        // Turns a point on the X axis about Y. The last piece ends at 360 degrees, which closes
        // the ring.
        return pose.position + pose.rotation * AngleAxis(degrees, kUp) * (kRight * radius);
    };
    for (int i = 0; i < pieces; ++i) Line(point(i), point(i + 1), color);
}

void Gizmos::Sphere(Vec3 center, float radius, Color color) {
    // A circle lies across its pose's up axis, so turning up onto each axis gives three crossing
    // rings.
    for (const Vec3& normal : {kRight, kUp, kForward}) Circle({center, FromToRotation(kUp, normal)}, radius, color);
}

void Gizmos::Box(const Pose& pose, Vec3 size, Color color) {
    // A corner's number has one bit per axis; an edge joins two corners that differ in one bit.
    const auto corner = [&](int bits) {
        // Corner 5 has X and Z set, giving (0.5, -0.5, 0.5) times the size.
        return pose.position + pose.rotation * (size * (Vec3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from the end whose bit is clear gives each of the 12 edges once.
            if ((bits & axis) == 0) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

} // namespace Engine
