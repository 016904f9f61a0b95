#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {
namespace Detail {

/// Slots are reused but never freed, so a stale handle can always ask its slot.
struct RefSlot {
    std::uint64_t generation = 0;
    RefSlot* nextFree = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

} // namespace Detail

/// Something that a `Ref` can point at and that can own listeners.
class Referable {
public:
    Referable();
    virtual ~Referable() { Expire(); }
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// How many have not yet expired in the process: objects, components, routines and the like. A figure
    /// that keeps growing is a leak.
    static int CountAlive() { return alive; }

protected:
    /// Empties every `Ref` to this, ahead of its memory being freed.
    void Expire();

private:
    template <class>
    friend class Ref;

    Detail::RefSlot* slot;
    static inline int alive = 0;
};

/// A pointer that reads as empty once its target is gone. Following an empty one throws, which the
/// frame loop logs; it never touches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) : target(target) {
        if (target) slot = static_cast<const Referable*>(target)->slot;
        if (slot) generation = slot->generation;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return slot && slot->generation == generation ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get()) Detail::ThrowEmptyRef();
        return *target;
    }

private:
    T* target = nullptr;
    const Detail::RefSlot* slot = nullptr;
    std::uint64_t generation = 0;
};

} // namespace Engine
