/*
 * Groups the enabled widgets of the world into sheets by plane, so that each sheet can be sorted
 * and drawn as one flat layer.
 */
#include "Player/Drawing/Sheet.h"

#include <algorithm>

#include "Engine/Scene/World.h"
#include "Engine/UI/Overlay.h"

namespace Player {
namespace {

using namespace Engine;

bool LieTogether(const Plate& a, const Plate& b) {
    constexpr float kThickness = 0.0105f;
    // Facing is compared with its sign, so widgets back to back, with a dot product of -1, stay
    // apart. The gap is measured along the normal only; distance within the plane does not matter.
    return Dot(a.Forward(), b.Forward()) > 0.999f && std::abs(Dot(b.center - a.center, a.Forward())) < kThickness;
}

} // namespace

std::vector<Sheet> Sheet::All() {
    std::vector<Sheet> sheets;
    for (Widget* widget : FindAll<Widget>()) {
        if (!widget->IsEnabled() || widget->Object().GetComponentInParent<Overlay>()) continue;
        const Plate plate = PlateOf(*widget);
        // A widget scaled to zero has no direction, and normalizing gives values that are not
        // numbers.
        if (!IsFinite(plate.Forward()) || !IsFinite(plate.At(plate.size))) continue;

        auto sheet = std::ranges::find_if(sheets, [&](const Sheet& it) { return LieTogether(it.plate, plate); });
        if (sheet == sheets.end()) sheet = sheets.insert(sheet, {plate});
        // Joining enlarges the rectangle but keeps the first widget's plane, so later widgets are
        // always compared with that one. For a new sheet it changes nothing.
        sheet->plate = sheet->plate.Joined(plate);
        sheet->widgets.push_back(widget);
    }
    return sheets;
}

Plate PlateOf(const Widget& widget) {
    const Matrix& matrix = widget.Object().LocalToWorld();
    // The columns keep their scale, as Plate expects, so the size stays in the widget's own units.
    return {matrix[3], matrix[0], matrix[1], widget.size};
}

float HandleTravel(const Slider& slider) { return std::max(slider.size.x - slider.size.y, slider.size.x / 2); }

} // namespace Player
