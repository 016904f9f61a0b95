#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

class Gizmos;

/// A behaviour on a scene object, which owns it. Override the steps you need, privately; the others cost nothing.
/// An exception from a step is logged, and the frame goes on.
class Component : public Described {
public:
    SceneObject& Object() const { return *object; }
    const std::string& Name() const { return object->name; }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Its own switch, whatever the state of its object.
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }
    void SetEnabled(bool on);

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait. Refused, with a warning, while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);

    // Delayed calls wait in scaled time. They survive deactivation and end with the component.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstAfter, float interval, std::function<void()> call);

    /// Shows the designer what has no looks of its own.
    virtual void OnDrawGizmos(Gizmos&) const {}

    const TypeInfo& GetType() const override { return *type; }
    std::string Path() const override { return object->Path(); }
    const std::string& ToText() const { return Name(); }

    static void Describe(Type<Component>& type);

protected:
    /// A root object of this component's scene; null once the world holds as many as it may (see `Occupancy`).
    [[nodiscard]] SceneObject* NewObject(std::string name) const;

    /// A copy of a template or object, as a root of this component's scene. Null once the frame's copies have
    /// spent their budget, or the world is full (see `SceneObject::AddCopyOf`).
    [[nodiscard]] SceneObject* Instantiate(const SceneObject& original, const std::optional<Pose>& pose = {}) const;

    /// While a file is loaded, before its values are read: the place for defaults that depend on the
    /// hierarchy. Templates get this and `OnValidate` too, and no other step.
    virtual void OnReset() {}

    /// While a file is loaded, after its values have been read.
    virtual void OnValidate() {}

    /// Once, when the object first becomes active, even if the component is off. Every field and
    /// reference of the scene is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first frame in which it is on and active; after all creation steps.
    virtual void OnStart() {}

    // The versions here take the component off the step's list: an override must not call them.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    virtual void OnDisable() {}

    /// Only if `OnCreate` ran. References to what is destroyed along with it still hold.
    virtual void OnDestroy() {}

    // Sent to every created component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class StepList;
    friend class World;

    enum class Stage { Loaded, Creating, Created, Started, Destroyed };

    RoutineHandle Run(Routine routine, bool survivesDeactivation);
    void StopRoutines(bool delayedCallsToo);

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    std::vector<RoutineHandle> routines;
    std::array<int, 3> stepPlaces{}; ///< Kept by `StepList`.
    Stage stage = Stage::Loaded;
    bool enabled = true;
    bool live = false; ///< Between `OnEnable` and `OnDisable`.
    bool doomed = false;
};

} // namespace Engine
