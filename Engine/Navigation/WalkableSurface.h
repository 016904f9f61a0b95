#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// While it is on, agents may walk on the colliders of its object and of those below it, wherever they are
/// flat enough. Every other collider is an obstacle, unless it is a trigger or belongs to a body or an agent.
class WalkableSurface final : public Component {};

} // namespace Engine
