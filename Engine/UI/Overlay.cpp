/*
 * Describes the overlay's settings and answers, across all overlays, whether input is blocked.
 */
#include "Engine/UI/Overlay.h"

#include <algorithm>

#include "Engine/Scene/World.h"

namespace Engine {

bool Overlay::IsInputBlocked() {
    // One enabled blocking overlay is enough, whatever its `sortingOrder`; without overlays the
    // answer is false.
    return std::ranges::any_of(FindAll<Overlay>(),
                               [](const Overlay* it) { return it->IsEnabled() && it->blocksInput; });
}

void Overlay::Describe(Type<Overlay>& type) {
    type.Field("sortingOrder", &Overlay::sortingOrder).Tooltip("A higher one is drawn over a lower one");
    type.Field("alpha", &Overlay::alpha).Range(0, 1);
    type.Field("blocksInput", &Overlay::blocksInput);
}

} // namespace Engine
