#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Runtime/Tasks/ORVTask.h"

namespace ORV {

/// Fires when its object comes close to a tagged one: safety glasses brought to the face, for instance.
class ProximityTrigger final : public Engine::Component {
public:
    std::string targetTag = "MainCamera";

    float distanceThreshold = 0.05f;
    bool triggerOnce = true;
    bool disableOnTrigger = true;
    bool requireGrab = true;

    Engine::Ref<ORVTask> task;
    std::string interactionId;

    bool logEvents = false;
    Engine::Event<> onProximityTriggered;

    /// Lets it fire again. It does not reactivate the object.
    void ResetTrigger();

    static void Describe(Engine::Type<ProximityTrigger>& type);

private:
    void OnStart() override { FindTarget(); }
    void OnUpdate() override;

    void FindTarget();
    void Fire();
    void Signal(ORVTask& signalled) const;
    Engine::Logger Log() const { return {logEvents, "[ProximityTrigger] {0}", Name()}; }

    Engine::Ref<Engine::SceneObject> target;
    bool hasTriggered = false;
};

} // namespace ORV
