#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes one body of the colliders on its object and below it. The fields may be changed at any time.
///
/// A kinematic body goes where code puts its object, and pushes others aside. Any other body is moved by
/// the simulation; when code moves its object, it carries on from there with the velocities it had.
class Rigidbody final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;

    // In world space. A physics step zeroes those of a kinematic body.
    Vec3 velocity{};
    Vec3 angularVelocity{};

    void Stop() { velocity = angularVelocity = {}; }

    // Both take effect at once, and sweep nothing on the way.
    void MovePosition(Vec3 position) { Object().SetPosition(position); }
    void MoveRotation(Quat rotation) { Object().SetRotation(rotation); }

    static void Describe(Type<Rigidbody>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
