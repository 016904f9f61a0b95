#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

/// Snaps a camera or rig to one of a list of poses, beginning with the first. Next and previous wrap around.
class CameraMover final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> transforms;
    Engine::Ref<Engine::SceneObject> Camera;

    void MoveToNextTransform();
    void MoveToPreviousTransform();

    /// An index outside the list is ignored.
    void MoveToTransformAtIndex(int index);

    static void Describe(Engine::Type<CameraMover>& type);

private:
    void OnStart() override { MoveCameraToIndex(0); }

    void MoveCameraToIndex(int index) const;

    int currentIndex = 0;
};
