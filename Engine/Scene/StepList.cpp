/*
 * Keeps the members of one step in a vector and each one's place in the component itself, so that
 * leaving needs no search and the order is mended only at the next run.
 */
#include "Engine/Scene/StepList.h"

#include <algorithm>

namespace Engine {

void StepList::Add(Component& component) {
    if (component.stepPlaces[index] != kAbsent) return;
    members.push_back(&component);
    component.stepPlaces[index] = CountOf(members);
    untidy = true;
}

void StepList::Remove(Component& component) {
    if (component.stepPlaces[index] <= kAbsent) return;
    // Place 3 empties `members[2]`; erasing it here would shift the members under a loop in `Run`.
    members[std::exchange(component.stepPlaces[index], kAbsent) - 1] = nullptr;
    untidy = true;
}

void StepList::Excuse(Component& component) {
    Remove(component);
    component.stepPlaces[index] = kExcused;
}

void StepList::Tidy() {
    const auto order = [](const Component* component) { return component->type->executionOrder; };
    std::erase(members, nullptr);
    if (!std::ranges::is_sorted(members, {}, order)) std::ranges::stable_sort(members, {}, order);
    for (int place = 0; Component * component : members) component->stepPlaces[index] = ++place;
    untidy = false;
}

} // namespace Engine
