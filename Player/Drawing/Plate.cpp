/*
 * Converts between space and a rectangle's own coordinates, and builds on that to merge rectangles
 * and to find where a line crosses one.
 */
#include "Player/Drawing/Plate.h"

namespace Player {

using namespace Engine;

Vec2 Plate::PointOf(Vec3 position) const {
    const Vec3 offset = position - center;
    // Dividing by the squared length undoes the scale as well: with right (2, 0, 0), an offset of
    // 3 along x gives 6 / 4 = 1.5, and At turns it back into 3. Both axes must have length, and be
    // at right angles.
    return {Dot(offset, right) / SquaredLength(right), Dot(offset, up) / SquaredLength(up)};
}

Plate Plate::Joined(const Plate& other) const {
    Vec2 lowest = -size / 2.0f;
    Vec2 highest = size / 2.0f;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 point = PointOf(other.At(corner * other.size / 2.0f));
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    // A plate 2 wide joined with one that spans 0 to 3 runs from -1 to 3, so the part has centre 1
    // and width 4.
    return Part((lowest + highest) / 2.0f, highest - lowest);
}

std::optional<Plate::Crossing> Plate::CrossPlane(const Sightline& line) const {
    const std::optional<float> distance = line.DistanceToPlane(center, glm::cross(right, up));
    if (!distance) return std::nullopt;
    return Crossing{*distance, PointOf(line.At(*distance))};
}

std::optional<float> Plate::Hit(const Sightline& line) const {
    const std::optional<Crossing> crossing = CrossPlane(line);
    // The edge itself counts as a hit.
    if (!crossing || !glm::all(glm::lessThanEqual(glm::abs(crossing->point), size / 2.0f))) return std::nullopt;
    return crossing->distance;
}

} // namespace Player
