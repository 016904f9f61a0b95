#pragma once

#include <string>

#include "Engine/Input/XRDevice.h"
#include "Engine/Scene/Component.h"

namespace ORV::Module1::Drawing {

/// Keeps its object on a joint of a tracked hand, so that a pen on the object paints with the finger.
class FingerSharpie final : public Engine::Component {
public:
    Engine::HandSide handedness = Engine::HandSide::Right;
    Engine::HandJoint joint = Engine::HandJoint::IndexTip;
    Engine::Vec3 worldOffset{};

    static void Describe(Engine::Type<FingerSharpie>& type);

private:
    void OnUpdate() override;

    /// Keeps the tracker in use while it runs; else takes the first that runs, or the first of all. False if none.
    bool FindSubsystem();

    std::string subsystem; ///< The id of the tracker in use; empty before one is found.
    bool loggedSubsystem = false;
    bool loggedTracking = false;
};

} // namespace ORV::Module1::Drawing
