#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace ORV {

/// Puts a physical object back where it was when this was last switched on, stands it up, or stops it.
class GrabbableStabilizer final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> grabbableObject;
    bool showDebugMessages = false;

    // Each leaves it at rest. Without the object or its body they only warn.
    void ResetToOriginalPosition();
    void StabilizeUpright();
    void StopAllMotion();

    /// Remembers the pose that it has now.
    void UpdateOriginalTransform();

    Engine::Vec3 GetOriginalPosition() const { return original.position; }
    Engine::Quat GetOriginalRotation() const { return original.rotation; }

    static void Describe(Engine::Type<GrabbableStabilizer>& type);

private:
    void OnEnable() override { InitializeStabilizer(); }

    void InitializeStabilizer();
    bool ValidateComponents() const;
    Engine::Logger Log() const { return {showDebugMessages}; }

    Engine::Pose original;
    Engine::Ref<Engine::Rigidbody> grabbableRigidbody;
};

} // namespace ORV
