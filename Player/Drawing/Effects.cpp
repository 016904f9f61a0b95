/*
 * Turns lines, particle effects and gizmos into shapes on a `Canvas`. Lines become knots for
 * ribbons, sparks become round boxes that face the eye, and gizmo strokes become ribbons of two
 * knots. The canvas must already be set to the world, since `Canvas::Line` draws nothing without a
 * view.
 */
#include "Player/Drawing/Effects.h"

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Scene/World.h"
#include "Player/Drawing/Look.h"

namespace Player {
namespace {

using namespace Engine;

/// Numbers from 0 to 1 that look random but spread evenly, for any number of sparks.
glm::vec4 Scatter(int index) {
    // The same index gives the same four numbers in each frame, which lets a spark keep its path
    // without being stored.
    return glm::fract(0.5f + static_cast<float>(index) * glm::vec4(0.8566749f, 0.7338919f, 0.6287067f, 0.5385973f));
}

} // namespace

std::vector<Canvas::Knot> KnotsOf(const LineRenderer& line) {
    const Color tint = Look::Of(line).color;
    std::vector<Canvas::Knot> knots;
    for (const Vec3& point : line.points) {
        // `knots.size()` is the index of the current point, so five points give 0, 0.25, 0.5, 0.75
        // and 1.
        const float along = static_cast<float>(knots.size()) / static_cast<float>(line.points.size() - 1);
        const Color color = Lerp(line.startColor, line.endColor, along);
        knots.push_back({line.useWorldSpace ? point : line.Object().ToWorld(point),
                         Lerp(line.startWidth, line.endWidth, along),
                         {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}});
    }
    return knots;
}

void DrawSparks(Canvas& canvas, const ParticleEffect& effect, const View& view) {
    constexpr int kMostSparks = 5000;
    const float age = effect.Age() / effect.duration;
    for (int index = 0; index < std::min(effect.count, kMostSparks); ++index) {
        const glm::vec4 luck = Scatter(index);
        // In a loop, each spark waits for its own share of the duration and then starts again
        // every duration. With `luck.w` 0.3, an age of 1.5 gives a life of 0.2.
        if (effect.loop && age < luck.w) continue;
        const float life = effect.loop ? glm::fract(age - luck.w) : age;

        // The pitch runs from -10 to -100 degrees, and squaring crowds it towards -10: a luck of
        // 0.5 gives -32.5.
        const Vec3 direction = Euler({-90 * luck.x * luck.x - 10, 360 * luck.y, 0}) * kForward;
        const float reach = effect.speed * effect.duration * (0.4f + 0.6f * luck.z);
        // At the end of its life a spark has gone 0.65 of its reach along its direction and sunk
        // by 0.25 of it.
        const Vec3 offset = (direction * (1 - 0.35f * life) - kUp * (0.25f * life)) * (reach * life);
        const Plate dot{effect.Object().Position() + offset, view.eye.rotation * kRight, view.eye.rotation * kUp,
                        Vec2(effect.size * (1 - 0.5f * life))};
        canvas.Box(dot, effect.size, Faded(effect.color, 1 - life * life));
    }
}

void DrawGizmos(Canvas& canvas) {
    Gizmos gizmos;
    for (const Component* component : FindAll<Component>()) Guarded([&] { component->OnDrawGizmos(gizmos); });
    // A width of 0 makes `Canvas::Line` draw the stroke one pixel wide at any distance.
    for (const auto& [from, to, color] : gizmos.Strokes())
        canvas.Line(std::array{Canvas::Knot{from, 0, color}, Canvas::Knot{to, 0, color}}, false);
}

} // namespace Player
