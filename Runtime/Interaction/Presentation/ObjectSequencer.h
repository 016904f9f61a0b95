#pragma once

#include "Engine/Scene/Component.h"

/// Shows one object of a list at a time, round and round. The first switch, away from the first object,
/// comes in the first frame.
class ObjectSequencer final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToEnable;
    float interval = 1;

    static void Describe(Engine::Type<ObjectSequencer>& type);

private:
    void OnUpdate() override;

    void SwitchObject();
    void ShowCurrent(bool on) const;

    int currentIndex = 0;
    float nextSwitchTime = 0;
};
