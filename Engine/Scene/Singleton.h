#pragma once

#include <type_traits>

#include "Engine/Scene/World.h"

namespace Engine {

/// The one component of type `T` that the current world has registered. It reads as empty until one
/// registers, and again once that one is gone. `Singleton` is built on it; a type whose later instances
/// live on, unregistered, uses it alone.
template <class T>
class RegisteredInstance {
public:
    static T* Get() { return static_cast<T*>(Slot().Get()); }

    /// Registers `component` unless another is registered; whether `component` is the registered one.
    [[nodiscard]] static bool Claim(T& component) {
        if (!Slot()) Slot() = &component;
        return Holds(component);
    }

    static bool Holds(const Component& component) { return Slot() == &component; }

private:
    static Ref<Component>& Slot() { return World::Current().InstanceOf(typeid(T)); }
};

/// What a singleton is told besides a component's own steps. A class that several singletons share
/// derives from this, and each of them from `Singleton<Itself, ThatClass>`.
class SingletonBase : public Component {
protected:
    /// In place of `OnCreate`: exactly once, however this came to be registered.
    virtual void OnSetUp() {}

    /// Just before a duplicate destroys its object; `kept` is the registered one that it gives way to.
    virtual void OnDuplicate(Component& /*kept*/) {}
};

/// A component that a world has one of. The first registers itself and is kept across scene loads; a
/// later one destroys its own object.
template <class T, class Base = SingletonBase>
class Singleton : public Base {
    static_assert(std::is_base_of_v<SingletonBase, Base>);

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
        if (!Registered::Get()) {
            for (Singleton* found : FindAll<T>()) {
                if (!Registered::Get() && !found->Object().IsDoomed()) found->Register();
            }
        }
        return Registered::Get();
    }

protected:
    /// False for a duplicate, which still gets `OnEnable`, `OnDisable` and `OnDestroy`.
    bool IsInstance() const { return Registered::Holds(*this); }

private:
    using Registered = RegisteredInstance<T>;

    void OnCreate() final {
        if (!Registered::Get()) Register();
        if (IsInstance()) return;
        this->OnDuplicate(*Registered::Get());
        this->Object().Destroy();
    }

    void Register() {
        if (!Registered::Claim(static_cast<T&>(*this))) return;
        this->Object().KeepAcrossLoads();
        this->OnSetUp();
    }
};

} // namespace Engine
