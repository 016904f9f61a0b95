#pragma once

#include "Engine/Graphics/Camera.h"
#include "Player/Drawing/View.h"

namespace Player {

/// Moves the current camera, as the student's head would move it.
class Walker {
public:
    /// The arrows look around, W, A, S and D walk, and R goes back to where the scene began.
    void FollowKeys(float seconds);

    /// Narrows or widens the view about `pixel`, but never beyond the scene's own.
    void Zoom(float notches, Engine::Vec2 pixel, Engine::Vec2 screen);

private:
    /// The current camera, whose first view is noted when it is new.
    Engine::Camera* Attach();

    Engine::Ref<Engine::Camera> camera;
    View home;
};

} // namespace Player
