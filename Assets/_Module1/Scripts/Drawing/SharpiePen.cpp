/*
 * Finds the colliders around a pen's tip each frame, marks the affordance segments among them as
 * touched and paints the drawable surfaces. OnUpdate hands each overlap to Touch, which casts a
 * ray against the surface's normal to turn the contact into a texture coordinate; Paint lays the
 * stroke there with the present ink and radius. Without a tip object nothing is touched or
 * painted. The log timers do not affect the painting.
 */
#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"

#include <array>

#include "Assets/_Module1/Scripts/Affordances/AffordanceSegment.h"
#include "Engine/Core/StackTrace.h"
#include "Engine/Graphics/Gizmos.h"
#include "Engine/Scene/World.h"

namespace ORV::Module1::Drawing {
namespace {

using namespace Engine;
using Affordances::AffordanceSegment;

// The size of the overlap buffer, and so the most colliders one pen can touch in a frame.
constexpr int kMostOverlaps = 8;

/// True at most once a second.
bool TakeTurn(float& nextTurn) {
    // Unscaled time goes on while the game is slowed or paused. Each caller passes its own timer:
    // a turn taken at 5.2 s sets it to 6.2, so a call at 6.0 s is refused.
    if (Time::Unscaled() < nextTurn) return false;
    nextTurn = Time::Unscaled() + 1;
    return true;
}

} // namespace

void SharpiePen::SetInk(InkColor newInk) {
    // The comparison must come before the assignment. Setting the same ink again logs nothing and
    // takes no stack trace.
    if (logInkChanges && newInk != ink)
        Log().Info("'{0}' Ink: {1} -> {2}\nStack:\n{3}", Name(), ink, newInk, Verbatim{CurrentStackTrace()});
    ink = newInk;
}

void SharpiePen::SetBrushRadius(float worldMeters) {
    worldBrushRadius = Clamp(worldMeters, kFinestBrush, kBroadestBrush);
}

void SharpiePen::OnDrawGizmos(Gizmos& gizmos) const {
    const Color color = ink == InkColor::Black ? Color{0, 0, 0, 1} : Color{0.9f, 0.9f, 1, 1};
    if (tipTransform) gizmos.Sphere(tipTransform->Position(), tipRadius, color);
}

void SharpiePen::Describe(Type<SharpiePen>& type) {
    type.Field("tipTransform", &SharpiePen::tipTransform).Tooltip("Where the ink is laid; by default the child Tip");
    type.Field("tipRadius", &SharpiePen::tipRadius).Tooltip("Metres within which surfaces and segments are touched");
    type.Field("raycastLength", &SharpiePen::raycastLength).Tooltip("Metres of the ray that finds the point to paint");
    type.Field("ink", &SharpiePen::ink);
    type.Field("worldBrushRadius", &SharpiePen::worldBrushRadius)
        .Range(kFinestBrush, kBroadestBrush)
        .Tooltip("The line's radius in metres");
    type.Field("surfaceLayerMask", &SharpiePen::surfaceLayerMask)
        .Tooltip("Leave out the layers of the pen and the hand: a solid collider over the tip hides the surface");
    type.Field("logFirstContact", &SharpiePen::logFirstContact);
    type.Field("logSampledFrame", &SharpiePen::logSampledFrame).Tooltip("Log what the tip finds, once a second");
    type.Field("logInkChanges", &SharpiePen::logInkChanges).Tooltip("With the call stack");

    type.Property("Ink", &SharpiePen::Ink);
    type.Property("TipTransform", &SharpiePen::TipTransform);
    type.Operation("SetInk", &SharpiePen::SetInk);
    type.Operation("SetBrushRadius", &SharpiePen::SetBrushRadius);
}

void SharpiePen::OnCreate() { Log().Info("'{0}' created with initial ink {1}", Name(), ink); }

void SharpiePen::OnUpdate() {
    if (!tipTransform) return;
    const Vec3 tip = tipTransform->Position();
    std::array<Collider*, kMostOverlaps> overlaps{};
    const int count = Use<Physics>().OverlapSphere(tip, tipRadius, overlaps, surfaceLayerMask, Triggers::Include);
    // The slots past the count are null, and the span keeps both loops off them.
    const auto found = std::span(overlaps).first(count);

    // The flag is tested first, so the timer is not used up while sampling is off.
    const bool sampled = logSampledFrame && TakeTurn(nextSampleLog);
    if (sampled) LogOverlaps(tip, found);
    for (const Collider* collider : found) Touch(*collider, tip, sampled);
}

void SharpiePen::Touch(const Collider& collider, Vec3 tip, bool sampled) {
    // The segment must be on the collider's own object, while the surface may be on a parent. A
    // segment is marked by the overlap alone, whatever the ray finds.
    if (auto* segment = collider.GetComponent<AffordanceSegment>()) segment->MarkTouched();
    auto* surface = collider.Object().GetComponentInParent<DrawableSurface>();
    if (!surface) return;

    const Vec3 normal = surface->WorldNormal();
    // The tip lies at the middle of the ray: with a length of 0.1 m it runs from 0.05 m in front
    // of the tip to 0.05 m behind it, so a surface is still met when the tip has sunk a little way
    // in.
    const Vec3 start = tip + normal * (raycastLength / 2);
    // The overlap takes in triggers but the ray does not, so a trigger can mark a segment but
    // takes no paint.
    const auto hit = Use<Physics>().Raycast(start, -normal, raycastLength, surfaceLayerMask, Triggers::Ignore);
    // A uv belongs to the collider that was hit. If another one stops the ray first, its uv would
    // be wrong for this surface, so nothing is painted.
    const bool matches = hit && hit->collider == &collider;
    if (sampled) {
        Log().Info("  paint try: surf={0} nWorld={1} raycastHit={2}{3}", surface->surfaceId, normal, hit.has_value(),
                   hit ? Format(" hitCol='{0}' colMatches={1} uv={2}", hit->collider->Name(), matches, hit->uv) : "");
    }
    if (matches) Paint(*surface, hit->uv);
}

void SharpiePen::Paint(DrawableSurface& surface, Vec2 uv) {
    const Color color = InkColorExtensions::ToColor(ink);
    surface.PaintStrokeAtUv(uv, color, worldBrushRadius);
    // The flag is set only while this log is on, so the line tells of the first paint after it was
    // switched on.
    if (logFirstContact && !std::exchange(loggedFirstPaint, true))
        Log().Info("First paint on '{0}' uv={1} ink={2} color={3}", surface.Name(), uv, ink, color);
    if (TakeTurn(nextPaintColorLog))
        Log().Info("'{0}' painting NOW on '{1}': ink={2} color={3}", Name(), surface.Name(), ink, color);
}

void SharpiePen::LogOverlaps(Vec3 tip, std::span<Collider* const> found) const {
    Log().Info("tip={0} overlaps={1} tipRadius={2}", tip, CountOf(found), tipRadius);
    for (int slot = 0; const Collider* collider : found) {
        const auto* surface = collider->Object().GetComponentInParent<DrawableSurface>();
        const auto* segment = collider->GetComponent<AffordanceSegment>();
        Log().Info("  hit[{0}] '{1}' surf={2} seg={3}", slot++, collider->Name(), surface ? surface->surfaceId : "-",
                   segment ? std::to_string(segment->Index) : "-");
    }
}

void SetInkOf(const std::vector<Ref<SharpiePen>>& pens, InkColor ink) {
    for (SharpiePen* pen : pens) {
        if (pen) pen->SetInk(ink);
    }
}

} // namespace ORV::Module1::Drawing
