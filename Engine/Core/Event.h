#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// What a listener does. `arguments` points at the event's values, in order.
class Callback {
public:
    Callback() { ++alive; }
    Callback(const Callback&) : Callback() {}
    Callback& operator=(const Callback&) = delete;
    virtual ~Callback() { --alive; }

    virtual void Call(Referable& owner, const void* const* arguments) const = 0;

    /// How many exist in the process; a figure that keeps growing is a leak.
    static int CountAlive() { return alive; }

private:
    static inline int alive = 0;
};

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    struct Listener {
        Ref<Referable> owner;
        std::shared_ptr<const Callback> callback;
        bool authored = false;
    };

    /// Removes the listeners that `owner` added in code. There is no need to when it is destroyed.
    void Remove(const Referable* owner);

    /// Listeners whose owners still exist.
    int Count() const;

    /// Listeners that a scene file wired.
    int AuthoredCount() const;

    /// Authored listeners go before those added in code.
    void Insert(Listener listener);
    std::span<const Listener> Listeners() const;

protected:
    void Deliver(const void* const* arguments) const;

    /// Copied on write, so a raise in progress keeps the list it began with, even if the event dies.
    std::shared_ptr<std::vector<Listener>> listeners;

private:
    std::vector<Listener>& Edit();
};

/// An output that designers wire in a scene file and that code listens to.
///
/// A listener may do anything, including changing this event, raising it again or destroying it. An
/// exception from one is logged and the others still run. Carry objects and components as `Ref`.
template <class... Args>
class Event : public EventBase {
    static_assert(!(std::is_pointer_v<Args> || ...), "an event carries a Ref or a shared_ptr, never a raw pointer");

public:
    /// Calls `function` for as long as `owner` exists. It is a member function of the owner or a
    /// lambda, and takes either all of the event's arguments or none.
    template <std::derived_from<Referable> Owner, class Function>
    void Add(Owner* owner, Function function) {
        Insert({owner, std::make_shared<CodeCallback<Owner, Function>>(std::move(function))});
    }

    /// Calls the listeners on the list as it stands at the raise: authored ones first, each kind in the order
    /// added, whether or not their objects are active. A raise nested deeper than a generous bound is dropped
    /// with an error, which cuts a loop in the wiring.
    void Raise(const Args&... args) const {
        if (listeners) RaiseWithCopies(args...);
    }

private:
    template <class Owner, class Function>
    struct CodeCallback final : Callback {
        explicit CodeCallback(Function function) : function(std::move(function)) {}

        void Call([[maybe_unused]] Referable& owner, const void* const* arguments) const override {
            constexpr std::index_sequence_for<Args...> all;
            if constexpr (std::is_member_function_pointer_v<Function>)
                Invoke(arguments, all, static_cast<Owner&>(owner));
            else Invoke(arguments, all);
        }

        template <std::size_t... I, class... Self>
        void Invoke([[maybe_unused]] const void* const* arguments, std::index_sequence<I...>, Self&... self) const {
            if constexpr (std::invocable<const Function&, Self&..., const Args&...>)
                std::invoke(function, self..., *static_cast<const Args*>(arguments[I])...);
            else std::invoke(function, self...);
        }

        Function function;
    };

    /// The copies keep a listener that changes the raiser's state from changing what the next one sees.
    void RaiseWithCopies(const Args... args) const { // NOLINT(performance-unnecessary-value-param)
        const std::array<const void*, sizeof...(Args)> arguments{&args...};
        Deliver(arguments.data());
    }
};

/// The callback of one request, which is answered later: it is given with an owner, as `Event::Add` takes a
/// listener, and called only while that owner exists. An empty one calls nobody.
template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;

    /// `function` is a member function of the owner or a lambda, and takes either all of the arguments or none.
    template <std::derived_from<Referable> Owner, class Function>
    OwnedCallback(Owner* owner, Function function) {
        listener.Add(owner, std::move(function));
    }

    /// An exception from the callback is logged.
    void operator()(const Args&... args) const { listener.Raise(args...); }

private:
    Event<Args...> listener;
};

} // namespace Engine
