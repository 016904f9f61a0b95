#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

/// The components that take one per-frame step, by execution order and then by when they joined.
/// It may change while it runs; a newcomer takes its first step in the next run.
class StepList {
public:
    /// `index` picks this list's entry in `Component::stepPlaces`.
    explicit StepList(int index) : index(index) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Removes for good a component that has turned out not to override the step.
    void Excuse(Component& component);

    template <class Step>
    void Run(Step step) {
        if (untidy) Tidy();
        // NOLINTNEXTLINE(modernize-loop-convert): by index, since a step that adds a member may move them all.
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (Component* component = members[i]) Guarded([&] { step(*component); });
        }
    }

private:
    // A component's place counts from 1.
    static constexpr int kAbsent = 0;
    static constexpr int kExcused = -1;

    void Tidy();

    int index;
    std::vector<Component*> members; ///< With holes where components have left.
    bool untidy = false;
};

} // namespace Engine
