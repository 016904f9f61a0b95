#pragma once

#include "Engine/Scene/Component.h"

namespace ORV::Module1 {

/// Before anything else in its scene is created, switches on the passthrough camera on its object, and switches
/// off the coaching and the occlusion that would get in the lesson's way.
class EnsureARCameraEnabled final : public Engine::Component {
public:
    static void Describe(Engine::Type<EnsureARCameraEnabled>& type) { type.ExecutionOrder(-10000); }

private:
    void OnCreate() override;
};

} // namespace ORV::Module1
