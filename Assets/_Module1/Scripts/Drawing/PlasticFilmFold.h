#pragma once

#include <optional>

#include "Engine/Physics/Collider.h"

namespace ORV::Module1::Drawing {

/// Folds the film's top half over its hinge and back, and lets only the half that is then on top take ink.
class PlasticFilmFold final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> topHalf;
    float foldDuration = 0.6f;
    float foldedAngle = 180;
    Engine::Event<> onFoldComplete;
    Engine::Event<> onUnfoldComplete;
    Engine::Vec3 foldAxisLocal{1, 0, 0};
    Engine::Ref<Engine::Collider> openStateCollider;
    Engine::Ref<Engine::Collider> closedStateCollider;
    bool logFoldDiagnostics = true;

    /// The state and the colliders change at once. The half turns from wherever it is.
    void SetFolded(bool fold);
    void Fold() { SetFolded(true); }
    void Unfold() { SetFolded(false); }
    void ToggleFold() { SetFolded(!folded); }
    bool IsFolded() const { return folded; }

    /// Takes the top half's present rotation as flat.
    void CaptureUnfoldedRotation();

    static void Describe(Engine::Type<PlasticFilmFold>& type);

private:
    void OnReset() override { topHalf = Object().FindChild("PlasticFilm_TopHalf"); }
    void OnCreate() override;

    void ApplyColliderState() const;
    Engine::Routine AnimateFold(bool fold);
    Engine::Logger Log() const { return {logFoldDiagnostics, "[PlasticFilmFold] "}; }

    bool folded = false;
    Engine::RoutineHandle running;
    std::optional<Engine::Quat> flatRotation;
};

} // namespace ORV::Module1::Drawing
