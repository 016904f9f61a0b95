/*
 * Moves components through their stages and calls the hook that belongs to each change.
 * `Reconcile` creates and enables them and queues newly live ones for `StartPending`, which starts
 * them and puts them on the step lists. Destruction expires things at once but leaves their memory
 * in the graveyard, which `EndFrame` clears last. A hook may call back into this class, so the
 * state is written before a hook runs and read again after it.
 */
#include "Engine/Scene/Lifecycle.h"

#include <algorithm>

#include "Engine/Scene/Occupancy.h"

namespace Engine {
namespace {

void SortByExecutionOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, [](const Component* it) { return it->GetType().executionOrder; });
}

} // namespace

void Lifecycle::Reconcile(Component& component) {
    using Stage = Component::Stage;
    if (component.stage == Stage::Loaded && component.object->IsActive()) {
        component.stage = Stage::Creating;
        Guarded([&] { component.OnCreate(); });
        // `OnCreate` may have led to the component's destruction; the stage is then `Destroyed`
        // and must stay so.
        if (component.stage == Stage::Creating) component.stage = Stage::Created;
    }

    const bool isCreated = component.stage == Stage::Created || component.stage == Stage::Started;
    if (isCreated && component.live != component.IsActiveAndEnabled()) {
        // Flipped before the hook, so a nested call from `OnEnable` finds nothing left to change.
        component.live = !component.live;
        // A component disabled and enabled again before its start is queued twice; `StartPending`
        // skips the second entry by its stage.
        if (component.stage == Stage::Started) SetStepping(component, component.live);
        else if (component.live) pendingStart.emplace_back(&component);
        Guarded([&] { component.live ? component.OnEnable() : component.OnDisable(); });
    }
    if (!component.object->IsActive()) component.StopRoutines(false);
}

void Lifecycle::Reconcile(std::vector<Component*> components) {
    SortByExecutionOrder(components);
    for (Component* component : components) Reconcile(*component);
}

void Lifecycle::StartPending() {
    // What a start makes is started in the same frame. The bound is for a component that makes itself.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !pendingStart.empty(); ++round) {
        // Taken out of the queue first, since an `OnStart` may add to it. What it adds waits for
        // the next round or, after the eighth, for the next call.
        std::vector<Component*> batch(pendingStart.begin(), pendingStart.end());
        pendingStart.clear();
        std::erase(batch, nullptr);
        SortByExecutionOrder(batch);
        for (Component* component : batch) {
            if (component->stage != Component::Stage::Created || !component->live) continue;
            if (component->doomed || component->object->IsDoomed()) continue;
            component->stage = Component::Stage::Started;
            SetStepping(*component, true);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.dying) return;
    std::vector<Component*> components;
    // The whole subtree goes inactive before any hook runs and expires only after the last
    // `OnDestroy`, so references within it still hold during the hooks.
    object.ForEach([&](SceneObject& part) {
        part.dying = true;
        part.active = false;
        part.Collect(components);
    });
    Reconcile(components);
    for (Component* component : components) NotifyDestroyed(*component);
    object.ForEach([](SceneObject& part) {
        for (const auto& component : part.components) Expire(*component);
        part.Expire();
    });
    // A scene's top has no parent and is a member of its scene, so it is not buried here.
    if (object.parent) Bury(object.Detach());
}

void Lifecycle::EndFrame() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Hooks may doom more while this runs; that lands in the emptied lists, and the outer loop
        // takes it.
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
    }
    graveyard.clear();
}

void Lifecycle::SetStepping(Component& component, bool stepping) {
    for (StepList* list : {&physicsSteps, &updates, &lateUpdates}) {
        if (stepping) list->Add(component);
        else list->Remove(component);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    component.SetEnabled(false);
    SetStepping(component, false); // Even if `OnDisable` has switched it back on.
    NotifyDestroyed(component);
    Expire(component);

    SceneObject& object = *component.object;
    if (object.occupancy) {
        --object.occupancy->components;
        object.occupancy->refusing = false;
    }
    auto& siblings = object.components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::NotifyDestroyed(Component& component) {
    using Stage = Component::Stage;
    // A component still at `Loaded` had no `OnCreate`, so it gets no `OnDestroy`; a second call
    // finds `Destroyed` and does nothing.
    const Stage reached = std::exchange(component.stage, Stage::Destroyed);
    if (reached != Stage::Loaded && reached != Stage::Destroyed) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Expire(Component& component) {
    component.StopRoutines(true);
    component.Expire();
}

} // namespace Engine
