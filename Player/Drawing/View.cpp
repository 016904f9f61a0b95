/*
 * Maps world points to pixels and clip space, and pixels back to rays, for one eye. Through and
 * PixelOf share one pixel pitch and both flip y, as pixels count downwards, so each undoes the
 * other for points ahead of the eye.
 */
#include "Player/Drawing/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Camera.h"

namespace Player {
namespace {

using namespace Engine;

constexpr float kNearest = 0.02f;
constexpr float kFarthest = 500;

/// The metres that one pixel covers one metre ahead.
float PixelPitch(const View& view) { return 2 * std::tan(glm::radians(view.fieldOfView) / 2) / view.size.y; }

} // namespace

std::optional<float> Sightline::DistanceToPlane(Vec3 point, Vec3 normal) const {
    const float distance = Dot(point - origin, normal) / Dot(direction, normal);
    // A parallel plane divides by zero, and the infinity or NaN that comes of it is refused here.
    return distance > 0 && std::isfinite(distance) ? std::optional(distance) : std::nullopt;
}

View View::Current(Vec2 size) {
    const Camera* camera = Camera::Current();
    if (!camera) return {.size = size};
    return {camera->Object().GetPose(), Clamp(camera->fieldOfView, 1.0f, 170.0f), size};
}

Matrix View::WorldToClip(float depthScale) const {
    const Matrix lens = glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, kNearest, kFarthest);
    // The scale acts in eye space, so x, y and w shrink alike and dividing by w leaves the screen
    // position unchanged.
    return glm::translate(glm::scale(lens, Vec3(depthScale)) * glm::mat4_cast(glm::inverse(eye.rotation)),
                          -eye.position);
}

Sightline View::Through(Vec2 pixel) const {
    const Vec2 offset = (pixel - size / 2.0f) * PixelPitch(*this);
    return {eye.position, eye.rotation * Normalized({offset.x, -offset.y, 1})};
}

Vec2 View::PixelOf(Vec3 point) const {
    const Vec3 seen = glm::inverse(eye.rotation) * (point - eye.position);
    return size / 2.0f + Vec2(seen.x, -seen.y) / (seen.z * PixelPitch(*this));
}

bool View::Sees(Vec3 point) const {
    const glm::vec4 clip = WorldToClip() * glm::vec4(point, 1);
    // Behind the eye w is negative, which no absolute value is below.
    return glm::all(glm::lessThan(glm::abs(Vec3(clip)), Vec3(clip.w)));
}

float View::PixelSizeAt(Vec3 point) const {
    // Depth counts along the eye's forward axis: 60 degrees over 720 pixels gives about 1.6 mm per
    // pixel at one metre, 3.2 mm at two.
    return std::abs(Dot(point - eye.position, eye.rotation * kForward)) * PixelPitch(*this);
}

} // namespace Player
