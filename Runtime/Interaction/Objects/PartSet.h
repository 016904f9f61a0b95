#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"

namespace ORV {

/// One object as it was captured: its world pose, and its own scale and active flag.
struct ObjectState {
    Engine::Vec3 initialPosition{};
    Engine::Quat initialRotation{};
    Engine::Vec3 initialScale{};
    bool initiallyEnabled = false;

    static void Describe(Engine::Type<ObjectState>& type);
};

/// Remembers a hierarchy of parts as it is at creation, so that an exercise can be reset.
class PartSet final : public Engine::Component {
public:
    /// Parts that have joined or left the hierarchy since the capture are left alone.
    void ResetToInitialState();

    /// Captures the new hierarchy at once, unless this component's object is inactive.
    void SetRootObject(Engine::SceneObject* newRoot);

    static void Describe(Engine::Type<PartSet>& type);

private:
    void OnCreate() override { CaptureInitialStates(); }

    void CaptureInitialStates();

    Engine::Ref<Engine::SceneObject> rootObject;
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, ObjectState>> initialStates;
};

} // namespace ORV
