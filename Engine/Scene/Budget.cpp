/*
 * Adds up what is made against three limits; the first excess leaves a text behind that marks the
 * budget as spent for good.
 */
#include "Engine/Scene/Budget.h"

#include "Engine/Core/Format.h"

namespace Engine {

std::string Budget::Take(const Cost& cost) {
    if (IsSpent()) return overrun;
    const auto fits = [](int taken, int more, int most, std::string_view what) {
        // Subtracting from the limit avoids a sum that could overflow. With 199,990 taken, 10 more
        // fit and 11 do not.
        return more <= most - taken ? std::string() : Format("more than {0} {1}", most, what);
    };
    std::string tooMuch = fits(taken.objects, cost.objects, kMostObjects, "objects");
    if (tooMuch.empty()) tooMuch = fits(taken.components, cost.components, kMostComponents, "components");
    if (tooMuch.empty()) tooMuch = fits(taken.listeners, cost.listeners, kMostListeners, "listeners");
    // Nothing has been added yet, so a refused cost leaves all three counts unchanged.
    if (!tooMuch.empty()) return overrun = std::move(tooMuch);
    taken.objects += cost.objects;
    taken.components += cost.components;
    taken.listeners += cost.listeners;
    return {};
}

void Budget::Spend(std::string reason) {
    if (!IsSpent()) overrun = std::move(reason);
}

} // namespace Engine
