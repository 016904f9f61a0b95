/*
 * Walks, turns and zooms the current camera straight from the keys and the wheel. Both entry
 * points first call `Attach`, which notes the view of a new camera before anything moves it. That
 * noted view is where R returns to and the widest that the zoom will go.
 */
#include "Player/Controls/Walker.h"

#include "Engine/Input/Keys.h"
#include "Engine/Scene/World.h"

namespace Player {
namespace {

using namespace Engine;

constexpr float kWalkingSpeed = 1.1f;
constexpr float kFieldsOfViewPerSecond = 1.1f;
constexpr float kSteepest = 85;
constexpr float kZoomPerNotch = 0.87f;
constexpr float kNarrowest = 18;

/// Pitch, which is positive looking down, and yaw.
Vec2 AnglesOf(Vec3 direction) {
    // Straight ahead along z gives (0, 0), along x a yaw of 90, and straight down a pitch of 90.
    // The clamp keeps a rounding error beyond 1 from making `asin` return NaN.
    return glm::degrees(Vec2(-std::asin(Clamp(direction.y, -1.0f, 1.0f)), std::atan2(direction.x, direction.z)));
}

void Turn(SceneObject& head, Vec2 degrees) {
    const Vec2 angles = AnglesOf(head.Forward()) + degrees;
    // Stopping short of the vertical keeps the yaw defined, since a vertical direction has none.
    // Roll is always set to zero.
    head.SetRotation(Euler({Clamp(angles.x, -kSteepest, kSteepest), angles.y, 0}));
}

float Axis(KeyCode less, KeyCode more) {
    return (Use<Keys>().IsDown(more) ? 1.0f : 0.0f) - (Use<Keys>().IsDown(less) ? 1.0f : 0.0f);
}

} // namespace

void Walker::FollowKeys(float seconds) {
    using enum KeyCode;
    const Vec2 turn(Axis(UpArrow, DownArrow), Axis(LeftArrow, RightArrow));
    const Vec3 step(Axis(A, D), 0, Axis(S, W));
    const bool goesHome = Use<Keys>().WentDown(R);
    // `Attach` comes last, so a camera is noted only once a key needs it.
    if ((turn == Vec2() && step == Vec3() && !goesHome) || !Attach()) return;

    SceneObject& head = camera->Object();
    // Yaw alone, so that looking down while walking does not sink the head into the floor.
    const Quat heading = AngleAxis(AnglesOf(head.Forward()).y, kUp);
    head.SetPosition(head.Position() + heading * Normalized(step) * kWalkingSpeed * seconds);
    // Turning slows as the view narrows: 66 degrees a second at a field of view of 60, about 20 at
    // 18.
    Turn(head, turn * camera->fieldOfView * kFieldsOfViewPerSecond * seconds);
    if (!goesHome) return;
    head.SetPose(home.eye);
    camera->fieldOfView = home.fieldOfView;
}

void Walker::Zoom(float notches, Vec2 pixel, Vec2 screen) {
    if (!Attach()) return;
    const auto underPointer = [&] { return AnglesOf(View::Current(screen).Through(pixel).direction); };
    const Vec2 before = underPointer();
    // One notch takes 60 degrees to 52.2. The `min` keeps the lower bound from passing the upper
    // one when the scene's own view is narrower than 18.
    camera->fieldOfView = Clamp(camera->fieldOfView * std::pow(kZoomPerNotch, notches),
                                std::min(kNarrowest, home.fieldOfView), home.fieldOfView);
    // Pitching also swings an off-centre sightline sideways, which the further rounds take back.
    for (int round = 0; round < 3; ++round) Turn(camera->Object(), before - underPointer());
}

Camera* Walker::Attach() {
    Camera* current = Camera::Current();
    // The old camera is compared after the new one is stored, so `home` is replaced exactly when
    // the camera changes.
    if (std::exchange(camera, current) != current) home = View::Current();
    return current;
}

} // namespace Player
