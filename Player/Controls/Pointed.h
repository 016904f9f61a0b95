#pragma once

#include <optional>

#include "Engine/Physics/Physics.h"
#include "Engine/UI/Widget.h"
#include "Player/Drawing/View.h"

namespace Player {

/// What lies under the pointer: a part of the user interface, a surface, or nothing. It holds for one frame.
struct Pointed {
    Sightline line;
    bool onPanel = false;
    Engine::Control* control = nullptr; ///< Null on the bare part of a panel, and on what is not usable.
    std::optional<Engine::RayHit> surface;

    /// Looks through `carried`, through plain text, and through triggers that cannot be picked up.
    static Pointed Along(const Sightline& line, const Engine::SceneObject* carried);

    /// The component, switched on, of the object whose surface this is or of one above it.
    template <class T>
    T* Find() const {
        T* found = surface ? surface->collider->Object().GetComponentInParent<T>() : nullptr;
        return found && found->IsEnabled() ? found : nullptr;
    }
};

} // namespace Player
