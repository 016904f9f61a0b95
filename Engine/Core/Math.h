#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Metres and degrees. X is right, Y up and Z forward; Euler angles apply about Z, then X, then Y.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Matrix = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

struct Pose {
    Vec3 position{};
    Quat rotation{};
};

/// A box along the axes of its space.
struct Bounds {
    Vec3 center{};
    Vec3 size{};

    static Bounds Between(Vec3 lowest, Vec3 highest) { return {(lowest + highest) / 2.0f, highest - lowest}; }

    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix& matrix) const;
};

/// Unlike `std::clamp`, defined for every input: not-a-number and an empty range both give `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    const T capped = value > high ? high : value;
    return capped > low ? capped : low;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// The nearest integer, halves going to the even neighbour. Saturates; not-a-number gives 0.
int RoundToInt(float value);

bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline float SquaredLength(Vec3 vector) { return Dot(vector, vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }

/// The zero vector when the length is 0.00001 or less.
Vec3 Normalized(Vec3 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

// Every interpolation clamps `t` to 0..1. Rotations take the shorter arc.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float SmoothStep(float t);

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(Vec3 degrees);

/// Each angle lies in 0..360.
Vec3 EulerAngles(Quat rotation);

/// Turns Z onto `forward`, with Y as near to `up` as it can be. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// In degrees; exactly 0 for rotations that differ by rounding alone.
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Engine
