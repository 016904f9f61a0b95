/*
 * Builds vector and rotation arithmetic on glm, with defined answers for many inputs where the
 * plain formulas break down. `Normalized` is the base: it gives zero for a vector too short or not
 * finite, and `AngleAxis` and `LookRotation` test for that zero before they build a rotation. The
 * functions keep no state.
 */
#include "Engine/Core/Math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kShortestLength = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product shrinks to nothing along its own axis, so a nearly vertical direction uses
    // forward instead.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Without this a rounding error of -0.00001 would read as 359.99999.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

Bounds Bounds::Transformed(const Matrix& matrix) const {
    Vec3 extent{};
    // Each turned edge adds its absolute reach along every axis: a 2 by 4 by 6 box turned 90
    // degrees about Y becomes 6 by 4 by 2.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return {Vec3(matrix * glm::vec4(center, 1)), extent};
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as double, because float cannot hold the largest int exactly.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

bool IsFinite(Quat rotation) { return std::isfinite(glm::dot(rotation, rotation)); }

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortestLength && std::isfinite(length) ? vector / length : Vec3{};
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * Dot(vector, unit);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    // A half turn has no shorter arc. It goes the way it was written, not the way rounding would send it.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < -1e-6f ? -to : to, Clamp01(t)));
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so the cross product gives no sideways axis.
    if (x == Vec3{}) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing halves the angle: at 90 degrees w and the cross product are both 1 long, which
    // is a 45 degree half angle. A zero direction gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const float cosine = std::abs(glm::dot(a, b));
    // Rounding can push the cosine past 1, where acos gives not-a-number; the cut also reads turns
    // below about 0.16 degrees as 0.
    return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // `Slerp` clamps the share, so 30 of 90 degrees goes a third of the way and 120 arrives.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine
