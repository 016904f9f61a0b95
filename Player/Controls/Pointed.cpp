/*
 * Finds what a line of sight meets first, weighing physical surfaces against the sheets of the
 * user interface. A surface is found by casting again past whatever does not count, and then each
 * sheet may replace it with a nearer widget. The result is either a panel or a surface, never
 * both, so one press cannot act on the two.
 */
#include "Player/Controls/Pointed.h"

#include "Engine/Input/Grabbable.h"
#include "Engine/UI/Image.h"
#include "Player/Drawing/Sheet.h"

namespace Player {
namespace {

using namespace Engine;

constexpr float kFarthest = 50;

std::optional<RayHit> FirstSurface(const Sightline& line, const SceneObject* carried) {
    constexpr int kMostPassed = 64;
    constexpr float kPast = 0.0002f;
    float from = 0;
    for (int passed = 0; passed < kMostPassed; ++passed) {
        // Each cast starts just past the last rejected hit. After a trigger at 1.2, the next ray
        // starts at 1.2002 and reports a table at 2 as 0.7998, so the start is added back.
        auto hit = Use<Physics>().Raycast(line.At(from), line.direction, kFarthest, kAllLayers, Triggers::Include);
        if (!hit) break;
        hit->distance += from;
        const SceneObject& object = hit->collider->Object();
        const bool isTangible = !hit->collider->isTrigger || object.GetComponentInParent<Grabbable>();
        if (isTangible && !(carried && object.IsWithin(*carried))) return hit;
        from = hit->distance + kPast;
    }
    return std::nullopt;
}

/// The topmost control or panel of `sheet` under the line. A picture within a control belongs to the control.
Widget* TopmostOf(const Sheet& sheet, const Sightline& line) {
    Widget* topmost = nullptr;
    for (Widget* widget : sheet.widgets) {
        const auto* image = dynamic_cast<const Image*>(widget);
        // Later widgets in the list win, so an icon listed after its button would hide it; being
        // within the button, it is passed over and the button stays topmost.
        const bool decorates = dynamic_cast<Control*>(topmost) && widget->Object().IsWithin(topmost->Object());
        const bool counts = image ? image->color.a > 0 && !decorates : dynamic_cast<Control*>(widget) != nullptr;
        if (counts && PlateOf(*widget).Hit(line)) topmost = widget;
    }
    return topmost;
}

} // namespace

Pointed Pointed::Along(const Sightline& line, const SceneObject* carried) {
    Pointed pointed{.line = line, .surface = FirstSurface(line, carried)};
    float nearest = pointed.surface ? pointed.surface->distance : kFarthest;
    for (const Sheet& sheet : Sheet::All()) {
        Widget* widget = TopmostOf(sheet, line);
        if (!widget || (carried && widget->Object().IsWithin(*carried))) continue;
        // Scaled so that it can be compared with the distance of a surface in the scene.
        const float distance = PlateOf(*widget).Hit(line).value_or(kFarthest) * Sheet::kDepthScale;
        if (distance >= nearest) continue;

        nearest = distance;
        auto* control = dynamic_cast<Control*>(widget);
        // A disabled control, or one seen from behind, still counts as a panel and covers what
        // lies beyond it; it just cannot be worked.
        const bool isWorkable = control && control->IsUsable() && sheet.plate.Faces(line.origin);
        pointed = {.line = line, .onPanel = true, .control = isWorkable ? control : nullptr};
    }
    return pointed;
}

} // namespace Player
