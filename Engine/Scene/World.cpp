/*
 * Drives a world frame by frame and answers lookups across its scenes. `Step` moves the clock
 * first, since all that follows reads it, then runs services, pending starts, physics, updates,
 * routines and late updates in a fixed order, and ends with `EndFrame`. Notices go out through
 * `TellComponents` and `TellServices`, which wrap each call in `Guarded`.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Fits>
SceneObject* FirstObject(Include include, Fits fits) {
    const std::vector<SceneObject*> objects = AllObjects(include);
    const auto found = std::ranges::find_if(objects, fits);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

World::World(const TypeRegistry& types, WorldSettings given)
    : settings(std::move(given)), clock(settings.startTime), random(settings.seed), scheduler(clock),
      content(types, settings.contentFolder), scenes(content, lifecycle) {}

World::~World() {
    // Objects go before services, so that their last notices can still use one.
    scenes.CloseAll();
    lifecycle.EndFrame();
    while (!services.empty()) services.pop_back(); // A service may use those made before it.
}

void World::Step(float seconds) {
    // NaN, infinity and negative time count as 0; a NaN once added to `now` would never leave it.
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    ++clock.frame;
    copyBudgetOfFrame = {};
    clock.delta = seconds * clock.scale;
    clock.now += clock.delta;
    clock.unscaled += seconds;
    scheduler.CollectDue();

    scenes.AdvanceOperations();
    TellServices([](Service& service) { service.OnFrameStart(); });
    lifecycle.StartPending();
    StepPhysics();
    lifecycle.updates.Run([](Component& component) { component.OnUpdate(); });
    scheduler.ResumeDue();
    lifecycle.lateUpdates.Run([](Component& component) { component.OnLateUpdate(); });
    scheduler.ResumeEndOfFrame();
    TellServices([](Service& service) { service.OnFrameEnd(); });
    lifecycle.EndFrame();
}

bool World::IsWaitingOnOutside() const { return std::ranges::any_of(services, &Service::IsWaitingOnOutside); }

void World::SetPaused(bool nowPaused) {
    if (std::exchange(paused, nowPaused) != nowPaused)
        TellComponents([&](Component& component) { component.OnApplicationPause(nowPaused); });
}

void World::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) != nowFocused)
        TellComponents([&](Component& component) { component.OnApplicationFocus(nowFocused); });
}

void World::Quit() {
    if (std::exchange(quit, true)) return;
    TellComponents([](Component& component) { component.OnApplicationQuit(); });
    TellServices([](Service& service) { service.OnQuit(); });
}

void World::StepPhysics() {
    // After a long stall the simulation skips ahead, since catching up would cause the next stall.
    constexpr double kLongestCatchUp = 1;
    // With `physicsTime` at 2 and `now` at 10 it jumps to 9: seven seconds are dropped and one is
    // simulated.
    physicsTime = std::max(physicsTime, clock.now - kLongestCatchUp);

    // Physics steps read a fixed delta, and the updates after them need the frame's own back. Time
    // short of a whole step stays between `physicsTime` and `now` for a later frame.
    const float frameDelta = std::exchange(clock.delta, Time::kPhysicsStep);
    for (; physicsTime + Time::kPhysicsStep <= clock.now; physicsTime += Time::kPhysicsStep) {
        lifecycle.physicsSteps.Run([](Component& component) { component.OnPhysicsStep(); });
        TellServices([](Service& service) { service.OnPhysicsStep(); });
    }
    clock.delta = frameDelta;
}

template <class Notice>
void World::TellComponents(Notice notice) {
    for (Component* component : FindAll<Component>()) {
        // The list was gathered before the first notice, so activity is asked again in case an
        // earlier notice switched this object off.
        if (component->Object().IsActive()) Guarded([&] { notice(*component); });
    }
}

// The size is read anew each round, so a service added by a notice gets that notice too.
template <class Notice>
void World::TellServices(Notice notice) {
    // NOLINTNEXTLINE(modernize-loop-convert): a notice may bring another service into use.
    for (std::size_t i = 0; i < services.size(); ++i) Guarded([&] { notice(*services[i]); });
}

std::vector<SceneObject*> AllObjects(Include include) {
    std::vector<SceneObject*> objects;
    for (const auto& scene : Scenes().All()) {
        const std::vector<SceneObject*> some = scene->Top().Hierarchy(include);
        objects.insert(objects.end(), some.begin(), some.end());
    }
    return objects;
}

SceneObject* FindObject(std::string_view name, Include include) {
    return FirstObject(include, [&](const SceneObject* object) { return object->name == name; });
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    // Without the test for an empty tag, it would match the first object whose own tag is empty.
    return FirstObject(Include::ActiveOnly,
                       [&](const SceneObject* object) { return !tag.empty() && object->tag == tag; });
}

} // namespace Engine
