/*
 * Builds a ring of trigger spheres and a line, counts the spheres that report a touch, and turns
 * that count into a colour, a completion event and a fade. Creation and Configure both end in
 * Rebuild, which replaces the segments and resets the count, the completion and the fade together.
 * From then on OnSegmentTouched drives the colour and the completion, and OnUpdate does nothing
 * until the ring is complete.
 */
#include "Assets/_Module1/Scripts/Affordances/CircleAffordance.h"

#include <numbers>

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Physics/SphereCollider.h"

namespace ORV::Module1::Affordances {
namespace {

using namespace Engine;

/// Evenly spaced, from +X towards +Z. None for a count below 1.
std::vector<Vec3> PointsOnCircle(float radius, int count) {
    // A negative count would turn into a huge vector size. Raised to 0 it gives an empty vector,
    // and the division by the size below is never reached.
    std::vector<Vec3> points(std::max(count, 0));
    for (int i = 0; i < CountOf(points); ++i) {
        // Divides by the count and not by one less, so the last point does not repeat the first: 4
        // points lie at 0, 90, 180 and 270 degrees, and the line's loop closes the gap.
        const float angle = static_cast<float>(i) / static_cast<float>(points.size()) * 2 * std::numbers::pi_v<float>;
        points[i] = {radius * std::cos(angle), 0, radius * std::sin(angle)};
    }
    return points;
}

/// Null once the world is full.
LineRenderer* AddLoop(SceneObject& ring) {
    SceneObject* holder = ring.AddChild("Ring");
    if (!holder) return nullptr;
    auto& line = holder->AddComponent<LineRenderer>();
    // The points are relative to the ring's centre, so the line must read them in local space to
    // follow the object.
    line.useWorldSpace = false;
    line.loop = true;
    line.OwnMaterial()->shader = "Sprites/Default";
    return &line;
}

} // namespace

void CircleAffordance::Configure(float newRadiusMeters) {
    radiusMeters = newRadiusMeters;
    Rebuild();
}

void CircleAffordance::OnSegmentTouched(AffordanceSegment*) {
    // Keeps a ring from completing twice: touches that arrive after completion change neither the
    // count nor the colour.
    if (complete) return;
    // Does not look at which segment called. The count stays right because MarkTouched reports
    // once for each segment.
    ++touchedCount;
    ShowCoverage();
    // With 24 segments and a threshold of 0.85, 20 touches give 0.833 and are too few; the 21st
    // gives 0.875 and completes the ring.
    if (Coverage() >= coverageThreshold) Complete();
}

float CircleAffordance::Coverage() const {
    // Measured against the segments that were really made, not segmentCount, so a ring cut short
    // by a full world can still be completed. The empty case avoids 0 / 0.
    return segments.empty() ? 0 : static_cast<float>(touchedCount) / static_cast<float>(segments.size());
}

void CircleAffordance::OnDrawGizmos(Gizmos& gizmos) const {
    gizmos.Circle(Object().GetPose(), radiusMeters, {0.35f, 0.55f, 1, 0.4f}, 48);
}

void CircleAffordance::Describe(Type<CircleAffordance>& type) {
    type.Field("radiusMeters", &CircleAffordance::radiusMeters)
        .Tooltip("Plies of 2, 3, 4 and 5 inches have radii of 0.0254, 0.0381, 0.0508 and 0.0635");
    type.Field("segmentCount", &CircleAffordance::segmentCount).Tooltip("Trigger spheres along the ring; at most 4096");
    type.Field("segmentColliderRadius", &CircleAffordance::segmentColliderRadius).Tooltip("Metres");
    type.Field("coverageThreshold", &CircleAffordance::coverageThreshold)
        .Range(0, 1)
        .Tooltip("The share of touched segments that completes the ring");
    type.Field("ringRenderer", &CircleAffordance::ringRenderer).Tooltip("Made at creation if there is none");
    type.Field("ringResolution", &CircleAffordance::ringResolution).Tooltip("Points of the line; at most 4096");
    type.Field("ringWidth", &CircleAffordance::ringWidth).Tooltip("Metres");
    type.Field("idleColor", &CircleAffordance::idleColor).Tooltip("With nothing touched");
    type.Field("completeColor", &CircleAffordance::completeColor).Tooltip("With everything touched");
    type.Field("completionFadeSeconds", &CircleAffordance::completionFadeSeconds).Tooltip("With 0 the ring stays");
    type.Field("destroyOnComplete", &CircleAffordance::destroyOnComplete).Tooltip("When the fade ends");
    type.Field("onComplete", &CircleAffordance::onComplete);

    type.Property("RadiusMeters", &CircleAffordance::RadiusMeters);
    type.Property("SegmentCount", &CircleAffordance::SegmentCount);
    type.Property("TouchedCount", &CircleAffordance::TouchedCount);
    type.Property("Coverage", &CircleAffordance::Coverage);
    type.Property("IsComplete", &CircleAffordance::IsComplete);
    type.Operation("Configure", &CircleAffordance::Configure);
    type.Operation("OnSegmentTouched", &CircleAffordance::OnSegmentTouched);
}

void CircleAffordance::OnCreate() {
    // A renderer set in the scene is kept. If none can be made, the ring still has its segments
    // and only the line is left out.
    if (!ringRenderer) ringRenderer = AddLoop(Object());
    Rebuild();
}

void CircleAffordance::OnUpdate() {
    if (!complete || completionFadeSeconds <= 0 || !ringRenderer) return;
    fadeSeconds += Time::Delta();
    // Halfway, at 0.3 of 0.6 seconds, this is 0.5 and an alpha of 1 has dropped to 0.5. The clamp
    // holds it at 1 after a long frame.
    const float faded = Clamp01(fadeSeconds / completionFadeSeconds);
    ringRenderer->SetColor({completeColor.r, completeColor.g, completeColor.b, completeColor.a * (1 - faded)});
    if (faded >= 1 && destroyOnComplete) Object().Destroy();
}

void CircleAffordance::Rebuild() {
    // Must come before the count is reset and new segments are added, as AddSegment appends to the
    // same list that Coverage divides by.
    DropSegments();
    touchedCount = 0;
    complete = false;
    fadeSeconds = 0;
    const int segmentsMade = Capped("segmentCount", segmentCount);
    for (int index = 0; const Vec3& point : PointsOnCircle(radiusMeters, segmentsMade)) {
        if (!AddSegment(index++, point)) break; // The world is full; the ring makes do with fewer.
    }

    if (!ringRenderer) return;
    ringRenderer->SetWidth(ringWidth);
    ringRenderer->points = PointsOnCircle(radiusMeters, Capped("ringResolution", ringResolution));
    ShowCoverage();
}

int CircleAffordance::Capped(std::string_view field, int count) const {
    // Zero and negative counts pass through unchanged; PointsOnCircle turns them into no points.
    if (count <= kMostPoints) return count;
    LogWarning("[CircleAffordance] {0} of {1} on '{2}' is above the cap of {3}; the ring uses {3}.", field, count,
               Name(), kMostPoints);
    return kMostPoints;
}

/// They last until the end of the frame, in which a pen must neither find them nor have them count.
void CircleAffordance::DropSegments() {
    for (AffordanceSegment* segment : std::exchange(segments, {})) {
        if (!segment) continue;
        // Without an owner a late MarkTouched has nobody to report to; switching the object off
        // takes its collider out of reach.
        segment->Owner = nullptr;
        segment->Object().SetActive(false);
        segment->Object().Destroy();
    }
}

bool CircleAffordance::AddSegment(int index, Vec3 position) {
    SceneObject* child = Object().AddChild(Format("Seg_{0:00}", index));
    if (!child) return false;
    child->SetLocalPosition(position);
    child->AddComponent<SphereCollider>([this](SphereCollider& volume) {
        volume.radius = segmentColliderRadius;
        volume.isTrigger = true;
    });
    auto& segment = child->AddComponent<AffordanceSegment>();
    segment.Owner = this;
    segment.Index = index;
    segments.emplace_back(&segment);
    return true;
}

void CircleAffordance::ShowCoverage() const {
    // With 12 of 24 segments touched the colour is halfway, so the default alpha is 0.775, between
    // 0.55 and 1.
    if (ringRenderer) ringRenderer->SetColor(Lerp(idleColor, completeColor, Coverage()));
}

void CircleAffordance::Complete() {
    // Set before the event, so listeners see the ring as complete. The event comes last, so a
    // listener may call Configure and its reset is not overwritten here.
    complete = true;
    for (const AffordanceSegment* segment : segments) {
        // A segment may have been destroyed on its own, hence the null test. Only the colliders
        // are switched off; the objects stay until a rebuild or the end of the ring.
        if (auto* volume = segment ? segment->GetComponent<Collider>() : nullptr) volume->SetEnabled(false);
    }
    onComplete.Raise();
}

} // namespace ORV::Module1::Affordances
