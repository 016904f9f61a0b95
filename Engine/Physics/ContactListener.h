#pragma once

namespace Engine {

class Collider;

/// Inherit this beside `Component` to hear what the object's colliders touch, once per physics step and
/// pair of colliders, while the component is on. A body's object also hears of the colliders below it.
///
/// A listener may do anything. A contact that ends because a collider was switched off, deactivated or
/// destroyed sends no exit.
class ContactListener {
public:
    // At least one of the two is a trigger, and at least one belongs to a body, kinematic or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Neither is a trigger, and at least one belongs to a body that is not kinematic.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Engine
