#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/TextDisplay.h"

namespace Tandrel {

/// While it is grabbed, its body chases a target; or, like a screw, it spins ever faster about its up axis.
class GrabObjectFollower final : public Engine::Component {
public:
    /// At every physics step from the one that reaches the target, for as long as it is grabbed.
    Engine::Event<> OnRotationTargetHit;

    void Grab() { m_isGrabbed = true; }
    void Release();

    static void Describe(Engine::Type<GrabObjectFollower>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void MoveTowardGrabbable();
    void Spin();
    void SetDebugText(float figure) const;

    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    Engine::Ref<Engine::SceneObject> m_followTarget;
    float m_followSpeed = 20;
    float m_rotationSpeed = 50;
    bool m_rotationOnly = false;
    float m_rotationTarget = 360;
    float m_volumeRamp = 2;
    Engine::Ref<Engine::TextDisplay> m_debugText;

    bool m_isGrabbed = false;
    float m_volume = 0;
    float m_oldDistance = 0; ///< Before the first frame.
    float m_totalRotation = 0;
};

} // namespace Tandrel
