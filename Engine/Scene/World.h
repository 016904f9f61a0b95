#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Content.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Occupancy.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Service.h"

namespace Engine {

/// What the host gives a world from outside.
struct WorldSettings {
    std::string contentFolder;
    std::string dataFolder;  ///< Reports, logs and preferences.
    std::string stateFolder; ///< Secrets, which must not travel with the data folder.
    std::string caFile;      ///< Certificates to trust in place of the system's.
    std::uint64_t seed = 0;

    /// With one, the wall clock follows the frames from there; without, it is the system's.
    std::optional<DateTime> startTime;
};

/// One running application: its scenes, clock, log, random source and services. One thread.
class World : public Ambient<World> {
public:
    World(const TypeRegistry& types, WorldSettings settings);

    /// Destroys every object, with the usual notices.
    ~World();

    const WorldSettings settings;
    LogStream log;
    Clock clock;
    RandomSource random;
    Scheduler scheduler;
    Occupancy occupancy; ///< Before all that holds objects, which it counts.
    Lifecycle lifecycle;
    Content content;
    SceneManager scenes;

    /// What the copies made in this frame may still make (see `SceneObject::AddCopyOf`).
    Budget copyBudgetOfFrame;
    int copyDepth = 0; ///< Copies within copies whose components are being created.

    /// Runs one frame. Never call it from inside one.
    void Step(float seconds);

    /// The world's one `S`, made on first use.
    template <std::derived_from<Service> S>
    S& Use() {
        Service*& known = servicesByType[typeid(S)];
        if (!known) known = services.emplace_back(std::make_unique<S>()).get();
        return static_cast<S&>(*known);
    }

    /// Whether a service is waiting for something outside the process, which takes real time.
    bool IsWaitingOnOutside() const;

    void SetPaused(bool nowPaused);
    void SetFocused(bool nowFocused);

    /// Sends the quit notice, once. The host then stops stepping.
    void Quit();

    /// Where `Singleton` registers the instance of a type.
    Ref<Component>& InstanceOf(std::type_index type) { return singletons[type]; }

private:
    void StepPhysics();

    template <class Notice>
    void TellComponents(Notice notice);

    template <class Notice>
    void TellServices(Notice notice);

    std::vector<std::unique_ptr<Service>> services;
    std::unordered_map<std::type_index, Service*> servicesByType;
    std::unordered_map<std::type_index, Ref<Component>> singletons;
    double physicsTime = 0;
    bool paused = false;
    bool focused = true;
    bool quit = false;
};

// What components ask of the current world. Lookups go through the persistent scene and then the
// loaded ones in order, parents before children, and give null or nothing when there is no match.

template <std::derived_from<Service> S>
S& Use() {
    return World::Current().Use<S>();
}

inline SceneManager& Scenes() { return World::Current().scenes; }

template <class T>
T* Find(Include include = Include::ActiveOnly) {
    for (const auto& scene : Scenes().All()) {
        if (T* found = scene->Top().GetComponentInChildren<T>(include)) return found;
    }
    return nullptr;
}

/// Looks in `first` before the others.
template <class T>
T* FindNear(Scene& first, Include include = Include::ActiveOnly) {
    T* own = first.Top().GetComponentInChildren<T>(include);
    return own ? own : Find<T>(include);
}

/// Looks in the scene of `near` first: during a transition two experiences are loaded at once.
template <class T>
T* FindNear(const Component& near, Include include = Include::ActiveOnly) {
    return FindNear<T>(near.Object().GetScene(), include);
}

template <class T>
std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    for (const auto& scene : Scenes().All()) {
        const std::vector<T*> some = scene->Top().GetComponentsInChildren<T>(include);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

std::vector<SceneObject*> AllObjects(Include include = Include::ActiveOnly);
SceneObject* FindObject(std::string_view name, Include include = Include::ActiveOnly);
SceneObject* FindObjectWithTag(std::string_view tag);

namespace Application {

inline constexpr std::string_view kPlatform = "Linux";

inline const std::string& Version() { return World::Current().content.GetProject().version; }

} // namespace Application
} // namespace Engine
