#pragma once

#include "Engine/Scene/Component.h"

// Switches for a host that can show the room around the student. Each acts while it is on and active.
namespace Engine {

/// Runs the passthrough camera.
class ARCameraManager final : public Component {};

/// Shows the camera's picture behind the scene.
class ARCameraBackground final : public Component {};

/// Coaches a newcomer through setting up the room.
class GoalManager final : public Component {};

/// Lets real things hide the scene's.
class OcclusionManager final : public Component {};

} // namespace Engine
