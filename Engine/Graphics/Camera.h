#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The student's eye. It looks along its object's Z.
class Camera final : public Component {
public:
    float fieldOfView = 60; ///< Degrees, from the bottom of the view to the top.

    /// The first that is on and active in the active scene, else in any; null when there is none.
    static Camera* Current();

    static void Describe(Type<Camera>& type);
};

} // namespace Engine
