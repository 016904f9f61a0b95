#pragma once

#include "Engine/Input/Grabbable.h"
#include "Engine/Physics/Rigidbody.h"

namespace ORV::Module1::Drawing {

/// Glides a tool back to its place when the student lets go of it. It rests there, kinematic, until the next grab.
class ReturnToHome final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> homeTransform;
    float returnDuration = 0.4f;
    bool snapImmediately = false;

    void CacheCurrentPoseAsHome() { home = Object().GetPose(); }

    static void Describe(Engine::Type<ReturnToHome>& type);

private:
    void OnCreate() override;

    void OnGrabbed(const Engine::Ref<Engine::HandInteractor>& hand);
    void OnReleased(const Engine::Ref<Engine::HandInteractor>& hand);
    Engine::Routine Return();
    static Engine::Logger Log() { return {true, "[ReturnToHome] "}; }

    Engine::Pose home;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::RoutineHandle returning;
};

} // namespace ORV::Module1::Drawing
