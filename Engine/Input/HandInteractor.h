#pragma once

#include "Engine/Input/XRDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Grabbable;

/// Follows one of the student's hands. Closing the hand takes the nearest grabbable in reach, or else the
/// one that its ray points at; opening it, or losing track of it, lets go.
class HandInteractor final : public Component {
public:
    HandSide side = HandSide::Right;
    Ref<SceneObject> attachTransform;
    Ref<SceneObject> model;
    float reach = 0.06f;
    float rayLength = 5;

    /// Where it holds things: `attachTransform`, or without one its own object.
    SceneObject& AttachTransform() const { return attachTransform ? *attachTransform : Object(); }

    Grabbable* Held() const;

    /// Takes `target` wherever it is, out of the other hand if need be, unless it refuses.
    bool Grab(Grabbable* target);
    void Release();

    static void Describe(Type<HandInteractor>& type);

private:
    void OnUpdate() override;
    void OnDisable() override { Release(); }

    Grabbable* NearestInReach() const;
    Grabbable* PointedAt() const;

    Ref<Grabbable> lastTaken;
    bool wasClosed = false;
};

} // namespace Engine
