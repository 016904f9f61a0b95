/*
 * Carries out what a component asks of the world: switching, destruction, new objects and
 * routines. Changes of state are handed to the world's lifecycle, and routines to its scheduler.
 * Delayed and repeated calls are themselves small routines, so everything that waits goes through
 * `Run`, which keeps a handle for `StopRoutines`.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

Routine Delayed(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine Repeated(float firstAfter, float interval, std::function<void()> call) {
    const Clock& clock = Clock::Current();
    // Aiming at fixed times keeps the rounding to whole frames from adding up.
    for (double next = clock.now + firstAfter;; next = std::max(next + interval, clock.now)) {
        // With an interval of 0.5, a call due at 10.0 that comes at 10.02 is followed by a wait of
        // 0.48. After a stall longer than the interval the target moves up to the present, so
        // missed calls are not made up for.
        co_await Seconds(static_cast<float>(next - clock.now));
        Guarded(call);
    }
}

} // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    // While the component is only loaded, the flag alone changes and the lifecycle is not
    // involved.
    if (stage != Stage::Loaded) World::Current().lifecycle.Reconcile(*this);
}

void Component::Destroy() {
    // The flag lets only the first call queue the component. Components of templates are never
    // queued.
    if (doomed || object->GetScene().HoldsTemplates()) return;
    doomed = true;
    World::Current().lifecycle.DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object->IsActive()) return Run(std::move(routine), false);
    LogWarning("{0} cannot start a routine while its object '{1}' is inactive", type->name, Name());
    return {};
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Run(Delayed(seconds, std::move(call)), true);
}

RoutineHandle Component::CallEvery(float firstAfter, float interval, std::function<void()> call) {
    return Run(Repeated(firstAfter, interval, std::move(call)), true);
}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

SceneObject* Component::NewObject(std::string name) const { return object->GetScene().Top().AddChild(std::move(name)); }

SceneObject* Component::Instantiate(const SceneObject& original, const std::optional<Pose>& pose) const {
    return object->GetScene().Top().AddCopyOf(original, pose);
}

void Component::OnPhysicsStep() { World::Current().lifecycle.physicsSteps.Excuse(*this); }

void Component::OnUpdate() { World::Current().lifecycle.updates.Excuse(*this); }

void Component::OnLateUpdate() { World::Current().lifecycle.lateUpdates.Excuse(*this); }

RoutineHandle Component::Run(Routine routine, bool survivesDeactivation) {
    if (!Ref(this)) return {};
    // Clearing out finished handles only when the list is full keeps most calls cheap. If 6 of 8
    // handles have finished, 2 remain and the list need not grow.
    if (routines.size() == routines.capacity())
        std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });

    RunningRoutine& running = World::Current().scheduler.Add(std::move(routine));
    running.survivesDeactivation = survivesDeactivation;
    // A copy, because the routine may start others while it is resumed below, and that can move
    // the list's elements.
    const RoutineHandle handle = routines.emplace_back(&running);
    running.Resume();
    return handle;
}

void Component::StopRoutines(bool delayedCallsToo) {
    // Goes through a copy, so the list itself may change while a routine is being stopped.
    for (const RoutineHandle& handle : std::vector(routines)) {
        if (handle.IsRunning() && (delayedCallsToo || !handle.running->survivesDeactivation)) handle.Stop();
    }
}

} // namespace Engine
