#pragma once

#include <algorithm>
#include <iterator>

// Counts and indices are `int`, as designers type them, and any `int` is safe to ask about.
namespace Engine {

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// The entry at `index`, or an empty one when there is none.
template <class List>
typename List::value_type EntryAt(const List& list, int index) {
    return IsIndexOf(list, index) ? list[index] : typename List::value_type{};
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace Engine
