/*
 * Tells whether a further cost fits in a world, checking objects before components.
 */
#include "Engine/Scene/Occupancy.h"

#include "Engine/Core/Format.h"

namespace Engine {

std::string Occupancy::Room(const Budget::Cost& cost) const {
    // Subtracting on this side keeps a large cost from overflowing a sum.
    if (cost.objects > kMostObjects - objects) return Format("more than {0} objects", kMostObjects);
    if (cost.components > kMostComponents - components) return Format("more than {0} components", kMostComponents);
    return {};
}

} // namespace Engine
