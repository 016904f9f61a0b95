#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Grabbable.h"
#include "Runtime/Tasks/ORVTask.h"

namespace ORV::Module1::Layup {

/// Swaps the cloth that the student carries for a neatly laid one when it is let go in its zone, and passes
/// its task. The zone's trigger volume tells it what enters and leaves.
class FabricPlacementController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> clothPiece;
    Engine::Ref<Engine::SceneObject> staticFabric;
    bool requireReleased = true;
    Engine::Ref<Engine::Grabbable> clothGrab;
    Engine::Ref<ORVTask> task;
    Engine::Ref<Engine::AudioSource> snapAudio;
    Engine::Event<> onFabricPlaced;

    void OnFabricEntered(const Engine::SceneObject* enteringObject);
    void OnFabricExited(const Engine::SceneObject* exitingObject);

    /// Brings the cloth back, so that it can be placed again.
    void ResetPlacement();

    static void Describe(Engine::Type<FabricPlacementController>& type);

private:
    void OnUpdate() override { TryPlace(); }

    bool IsCloth(const Engine::SceneObject* candidate) const;
    void TryPlace();
    void SetPlaced(bool nowPlaced);

    bool placed = false;
    bool fabricInZone = false;
};

} // namespace ORV::Module1::Layup
