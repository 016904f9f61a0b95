/*
 * Swings one half of a film about its hinge and switches between two colliders. SetFolded changes
 * the flag and the colliders, stops the turn under way and starts a routine that turns the half to
 * its target. The target is reckoned from a stored flat rotation, not from the present one, so
 * interrupted folds do not add up. A turn that reaches its end raises an event; one that is
 * stopped raises none.
 */
#include "Assets/_Module1/Scripts/Drawing/PlasticFilmFold.h"

#include "Engine/Scene/Tween.h"

namespace ORV::Module1::Drawing {
namespace {

using namespace Engine;

std::string StateOf(const Collider* collider) {
    return Format("'{0}'={1}", collider ? collider->Name() : "<none>", collider && collider->IsEnabled());
}

} // namespace

void PlasticFilmFold::SetFolded(bool fold) {
    if (!topHalf) return Log().Warning("No topHalf assigned on '{0}'.", Name());
    const SceneObject* parent = topHalf->Parent();
    Log().Info("SetFolded({0}) on '{1}': duration={2}, angle={3}, localRot={4}, axis={5}, parentRot={6}, active={7}",
               fold, Name(), foldDuration, foldedAngle, topHalf->LocalRotation(), foldAxisLocal,
               parent ? Engine::ToText(parent->Rotation()) : "none", Object().IsActive());

    folded = fold;
    ApplyColliderState();
    Log().Info("Collider state: folded={0}, open={1}, closed={2}", folded, StateOf(openStateCollider),
               StateOf(closedStateCollider));
    // The earlier turn must end first, or two routines would write the same rotation.
    running.Stop();
    // A fold without a duration ends within this call, and its listeners may have begun another.
    const RoutineHandle started = StartRoutine(AnimateFold(fold));
    // Storing a finished handle would overwrite that of a fold begun by a listener, which could
    // then no longer be stopped.
    if (started.IsRunning()) running = started;
}

void PlasticFilmFold::CaptureUnfoldedRotation() {
    // Call this only while the half lies flat. Captured when folded by 180 degrees, the next fold
    // would add 180 more and end where the half first lay flat.
    if (topHalf) flatRotation = topHalf->LocalRotation();
}

void PlasticFilmFold::Describe(Type<PlasticFilmFold>& type) {
    type.Field("topHalf", &PlasticFilmFold::topHalf)
        .Tooltip("The half that flips, with its origin on the hinge; by default the child PlasticFilm_TopHalf");
    type.Field("foldDuration", &PlasticFilmFold::foldDuration).Tooltip("Seconds");
    type.Field("foldedAngle", &PlasticFilmFold::foldedAngle).Tooltip("Degrees; 180 lays one half on the other");
    type.Group("Events");
    type.Field("onFoldComplete", &PlasticFilmFold::onFoldComplete);
    type.Field("onUnfoldComplete", &PlasticFilmFold::onUnfoldComplete);
    type.Group("Hinge axis");
    type.Field("foldAxisLocal", &PlasticFilmFold::foldAxisLocal)
        .Tooltip("Along the shared edge, in the top half's space; its sign decides which way the half swings");
    type.Group("Drawable colliders gated by fold state");
    type.Field("openStateCollider", &PlasticFilmFold::openStateCollider).Tooltip("Takes ink while the film is open");
    type.Field("closedStateCollider", &PlasticFilmFold::closedStateCollider).Tooltip("Takes ink while it is folded");
    type.Group("Diagnostics");
    type.Field("logFoldDiagnostics", &PlasticFilmFold::logFoldDiagnostics);

    type.Property("IsFolded", &PlasticFilmFold::IsFolded);
    type.Operation("SetFolded", &PlasticFilmFold::SetFolded);
    type.Operation("Fold", &PlasticFilmFold::Fold);
    type.Operation("Unfold", &PlasticFilmFold::Unfold);
    type.Operation("ToggleFold", &PlasticFilmFold::ToggleFold);
    type.Operation("CaptureUnfoldedRotation", &PlasticFilmFold::CaptureUnfoldedRotation);
    type.Command("Toggle fold", &PlasticFilmFold::ToggleFold);
}

void PlasticFilmFold::OnCreate() {
    CaptureUnfoldedRotation();
    ApplyColliderState();
}

void PlasticFilmFold::ApplyColliderState() const {
    if (openStateCollider) openStateCollider->SetEnabled(!folded);
    if (closedStateCollider) closedStateCollider->SetEnabled(folded);
}

Routine PlasticFilmFold::AnimateFold(bool fold) {
    // The routine keeps to the half it began with, even if topHalf is reassigned during the turn.
    const Ref<SceneObject> half = topHalf;
    const Quat start = half->LocalRotation();
    flatRotation = flatRotation.value_or(start);
    // An axis shorter than 0.001 gives no usable direction, so kRight stands in.
    const Vec3 axis = SquaredLength(foldAxisLocal) < 1e-6f ? kRight : foldAxisLocal;
    // Multiplied on the right, the turn is about an axis in the half's own flat space. Unfolding
    // turns by 0, which leaves the flat rotation.
    const Quat end = *flatRotation * AngleAxis(fold ? foldedAngle : 0, axis);

    const int firstFrame = Time::Frame();
    const float startTime = Time::Now();
    const auto turn = [&](float t) {
        if (half) half->SetLocalRotation(Slerp(start, end, SmoothStep(t)));
    };
    co_await Tween(foldDuration, turn);
    if (!half) co_return;

    half->SetLocalRotation(end);
    // Cleared before the event: a listener may call SetFolded, which would otherwise stop this
    // routine while it is raising the event, and the handle stored by that call must not be wiped
    // afterwards.
    running = {};
    Log().Info("AnimateFold finished after {0} frame(s), elapsed={1:F3}s, endRot(local)={2}, topHalf.world={3}, "
               "topHalf.localRot(end)={4}",
               Time::Frame() - firstFrame, Time::Now() - startTime, end, half->Position(), half->LocalRotation());
    (fold ? onFoldComplete : onUnfoldComplete).Raise();
}

} // namespace ORV::Module1::Drawing
