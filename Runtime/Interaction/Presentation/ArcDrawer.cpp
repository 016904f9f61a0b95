/*
 * Rebuilds the line in each frame as a quadratic Bezier curve whose control point lies straight
 * above the start. Show and Hide only switch the renderer; its points are still updated while it
 * is hidden.
 */
#include "Runtime/Interaction/Presentation/ArcDrawer.h"

#include <cmath>

using namespace Engine;

namespace {

constexpr int kMostSegments = 10'000;

Vec3 CalculateBezierPoint(Vec3 start, Vec3 control, Vec3 end, float t) {
    // Halfway along, the control point has a weight of one half, so the curve there rises by half
    // of the height.
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

} // namespace

void ArcDrawer::Show() {
    if (lineRenderer) lineRenderer->SetEnabled(true);
}

void ArcDrawer::Hide() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void ArcDrawer::Describe(Type<ArcDrawer>& type) {
    type.Field("startTransform", &ArcDrawer::startTransform);
    type.Field("endTransform", &ArcDrawer::endTransform);
    type.Field("lineRenderer", &ArcDrawer::lineRenderer);
    type.Field("height", &ArcDrawer::height).Range(0, 10).Tooltip("Worked out anew in every frame");
    type.Field("heightCoef", &ArcDrawer::heightCoef).Tooltip("The height is the distance divided by this");
    type.Field("segments", &ArcDrawer::segments).Range(10, 100);
    type.Operation("Show", &ArcDrawer::Show);
    type.Operation("Hide", &ArcDrawer::Hide);
}

void ArcDrawer::OnUpdate() {
    if (!startTransform || !endTransform || !lineRenderer) return;
    const Vec3 start = startTransform->Position();
    const Vec3 end = endTransform->Position();
    height = Distance(start, end) / heightCoef;
    // A heightCoef of 0 gives infinity, or NaN if the ends coincide. A height of 0 puts the
    // control point on the start, which makes the line straight.
    if (!std::isfinite(height)) height = 0;

    // The lower bound keeps the division by count valid; the upper one limits the work in each
    // frame.
    const int count = Clamp(segments, 1, kMostSegments);
    lineRenderer->points.clear();
    // Runs up to count itself so that both ends are included: 50 segments take 51 points.
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        lineRenderer->points.push_back(CalculateBezierPoint(start, start + kUp * height, end, t));
    }
}
