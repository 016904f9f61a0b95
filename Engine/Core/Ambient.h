#pragma once

#include <stdexcept>
#include <utility>

namespace Engine {

/// Makes the newest living `T` reachable from anywhere. The world, its log, its clock and its random
/// source are ambient, so that a plain record can stamp itself with a time or an id.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) throw std::logic_error("This needs a world, and none is running");
        return static_cast<T&>(*current);
    }

protected:
    Ambient() : previous(std::exchange(current, this)) {}
    ~Ambient() { current = previous; }

private:
    static inline Ambient* current = nullptr;
    Ambient* previous;
};

} // namespace Engine
