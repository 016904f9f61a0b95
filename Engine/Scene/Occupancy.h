#pragma once

#include <string>
#include <utility>

#include "Engine/Scene/Budget.h"

namespace Engine {

/// How many objects and components a world holds at once, however they came to be: loaded, copied, made by
/// a component as it starts, or kept as templates. Each is counted once, from when it is made until its memory
/// is freed. The bounds are far above what any lesson holds, and stop content that grows without end, such as
/// pools that copy one another, before it fills the memory.
class Occupancy {
public:
    static constexpr int kMostObjects = 1'000'000;
    static constexpr int kMostComponents = 1'000'000;

    int Objects() const { return objects; }
    int Components() const { return components; }

    /// Empty if `cost` more fits; otherwise what would be too much, as "more than 1000000 objects".
    std::string Room(const Budget::Cost& cost) const;

    /// Whether this refusal is the first since something was last freed, and so worth an error.
    bool FirstRefusal() { return !std::exchange(refusing, true); }

private:
    friend class Lifecycle;
    friend class SceneObject;

    int objects = 0;
    int components = 0;
    bool refusing = false;
};

} // namespace Engine
