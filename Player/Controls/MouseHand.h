#pragma once

#include "Engine/Input/Grabbable.h"
#include "Engine/Input/StylusHandler.h"
#include "Player/Controls/Pointed.h"

namespace Player {

/// Plays the student's right hand, and the stylus in it, from where the pointer is. It reaches the world
/// through the `XRDevice` alone, and leaves that alone while the hand is empty and the button is up.
class MouseHand {
public:
    enum class Load {
        Nothing,
        Thing, ///< Carried, and put down by the next click.
        Tool,  ///< Has an attach point, its tip, which the button holds on the surface.
        Stylus,
    };

    Load GetLoad() const;

    /// What it holds or is about to; null when the hand is empty.
    Engine::SceneObject* Carried() const;

    /// What an empty hand would pick up there, if anything.
    static Engine::SceneObject* Takeable(const Pointed& pointed);

    /// Picks up, puts down or touches, according to the load and to what is pointed at.
    void Press(const Pointed& pointed);

    /// Ends a touch or a stroke.
    void Lift();
    void PutDown();

    /// Takes it up wherever it lies, or puts it away. An empty hand and a stylus in the scene are needed.
    void ToggleStylus();

    /// Once a frame, before the world's step.
    void Follow(const Pointed& pointed);

    /// While it is closing on something or setting it down, it takes no new orders.
    bool IsBusy() const { return waitFrames > 0; }

    float pressure = 0.5f;

private:
    void Take(Engine::Grabbable& grabbable, const Engine::Collider& by);
    void Withdraw();

    /// How far the hand must stay from the surface for what it holds to rest on it.
    float Clearance() const;

    Engine::Ref<Engine::Grabbable> held;
    Engine::Ref<Engine::StylusHandler> stylus;
    Engine::Vec3 spot;                 ///< Where the pointer last was on a surface within reach.
    Engine::Vec3 normal = Engine::kUp; ///< Of that surface.
    bool touching = false;
    bool puttingDown = false;
    bool drivesDevice = false;
    int waitFrames = 0;
};

} // namespace Player
