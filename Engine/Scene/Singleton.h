#pragma once

#include "Engine/Scene/World.h"

namespace Engine {

/// A component that a world has one of. The first registers itself and is kept across scene loads; a
/// later one destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// The registered one; else one found among the loaded objects; else a new one, on an object named
    /// after the class. Before making one it calls `T::OnMissing()`, if there is such a function.
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        if constexpr (requires { T::OnMissing(); }) T::OnMissing();
        return Scenes().Persistent().Top().NewChild(TypeOf<T>().name).template AddComponent<T>();
    }

    /// The same, but gives null rather than making one.
    static T* Existing() {
        if (!Registered()) {
            for (Singleton* found : FindAll<T>()) {
                if (!Registered() && !found->Object().IsDoomed()) found->Register();
            }
        }
        return static_cast<T*>(Registered().Get());
    }

protected:
    /// False for a duplicate, which still gets `OnEnable`, `OnDisable` and `OnDestroy`.
    bool IsInstance() const { return Registered() == this; }

    /// In place of `OnCreate`: exactly once, however this came to be registered.
    virtual void OnSetUp() {}

    /// Just before a duplicate destroys its object.
    virtual void OnDuplicate() {}

private:
    static Ref<Component>& Registered() { return World::Current().InstanceOf(typeid(T)); }

    void OnCreate() final {
        if (!Registered()) Register();
        if (IsInstance()) return;
        OnDuplicate();
        Object().Destroy();
    }

    void Register() {
        Registered() = this;
        Object().KeepAcrossLoads();
        OnSetUp();
    }
};

} // namespace Engine
