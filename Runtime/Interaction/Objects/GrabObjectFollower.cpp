/*
 * Works in the physics step, and only between Grab and Release. Each step takes one of two paths:
 * following drives the body from the target's position, while spinning turns the object itself and
 * needs no body. Release stops the body but keeps the accumulated rotation, so a later grab goes
 * on from there.
 */
#include "Runtime/Interaction/Objects/GrabObjectFollower.h"

namespace Tandrel {

using namespace Engine;

void GrabObjectFollower::Release() {
    m_isGrabbed = false;
    if (m_rigidbody) m_rigidbody->Stop();
}

void GrabObjectFollower::Describe(Type<GrabObjectFollower>& type) {
    using Self = GrabObjectFollower;
    type.Group("Follow");
    type.Field("m_rigidbody", &Self::m_rigidbody);
    type.Field("m_followTarget", &Self::m_followTarget);
    type.Field("m_followSpeed", &Self::m_followSpeed).Tooltip("Speed for each metre of distance");

    type.Group("Rotation");
    type.Field("m_rotationSpeed", &Self::m_rotationSpeed).Tooltip("Degrees that accumulate each second");
    type.Field("m_rotationOnly", &Self::m_rotationOnly).Tooltip("Spins in place of following");
    type.Field("m_rotationTarget", &Self::m_rotationTarget).Tooltip("Accumulated degrees that count as done");
    type.Field("OnRotationTargetHit", &Self::OnRotationTargetHit);

    type.Group("Sound");
    type.Field("m_volumeRamp", &Self::m_volumeRamp);

    type.Group("Debug");
    type.Field("m_debugText", &Self::m_debugText);

    type.State("m_isGrabbed", &Self::m_isGrabbed);
    type.State("m_volume", &Self::m_volume);
    type.State("m_totalRotation", &Self::m_totalRotation);

    type.Operation("Grab", &Self::Grab);
    type.Operation("Release", &Self::Release);
}

void GrabObjectFollower::OnStart() {
    // This distance is the baseline against which m_volume is measured. Without a target it stays
    // 0.
    if (m_followTarget) m_oldDistance = Distance(m_followTarget->Position(), Object().Position());
}

void GrabObjectFollower::OnPhysicsStep() {
    if (!m_isGrabbed) return;
    if (m_rotationOnly) Spin();
    else MoveTowardGrabbable();
}

void GrabObjectFollower::MoveTowardGrabbable() {
    if (!m_rigidbody || !m_followTarget) return;
    const Vec3 toTarget = m_followTarget->Position() - Object().Position();
    // Direction times length is the offset itself, so speed grows with distance: 0.5 m away at a
    // follow speed of 20 gives 10 m/s.
    m_rigidbody->velocity = Normalized(toTarget) * Length(toTarget) * m_followSpeed;
    // Measures how far the distance has strayed from the baseline, either way: 0.2 at the start,
    // 0.5 now and a ramp of 2 give 0.6.
    m_volume = m_volumeRamp * std::abs(Length(toTarget) - m_oldDistance);
    m_rigidbody->MovePosition(m_followTarget->Position());
    SetDebugText(m_volume);
}

void GrabObjectFollower::Spin() {
    m_totalRotation += Time::Delta() * m_rotationSpeed;
    SetDebugText(m_totalRotation);
    // The running total, not this step's share, is added to the present rotation, which is why the
    // spin speeds up: at a total of 60 a step turns by 2 degrees, at 120 by 4.
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(m_totalRotation / 30, kUp));
    // The target's sign sets the direction of the test: 360 is met at 360 or more, -90 at -90 or
    // less. A target of 0 takes the second case.
    if (m_rotationTarget > 0 ? m_totalRotation >= m_rotationTarget : m_totalRotation <= m_rotationTarget)
        OnRotationTargetHit.Raise();
}

void GrabObjectFollower::SetDebugText(float figure) const { ShowText(m_debugText, Format("{0:F2}", figure)); }

} // namespace Tandrel
