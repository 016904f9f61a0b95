#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// The names of types and enumerators, taken from the compiler so that nobody has to list them.
namespace Engine {

/// With its namespaces, as files write it: "ORV.Module1.DebugCatcher".
std::string FullNameOf(const std::type_info& type);

/// Without its namespaces: "DebugCatcher".
std::string SimpleNameOf(const std::type_info& type);

namespace Detail {

/// Empty for a value that has no enumerator, which the compiler prints as a cast: `(Mode)7`.
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int Count = 0>
consteval int CountEnumerators() {
    if constexpr (EnumeratorName<static_cast<E>(Count)>().empty()) return Count;
    else return CountEnumerators<E, Count + 1>();
}

template <class E, int... Values>
consteval auto ListEnumerators(std::integer_sequence<int, Values...>) {
    static_assert(sizeof...(Values) > 0, "enumerators must count up from 0");
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kEnumerators = ListEnumerators<E>(std::make_integer_sequence<int, CountEnumerators<E>()>{});

} // namespace Detail

/// The members of an `enum class` that counts up from 0 without gaps, indexed by value.
template <class E>
requires std::is_enum_v<E>
constexpr std::span<const std::string_view> EnumNames() { return Detail::kEnumerators<E>; }

/// The member's name, or the number when no member has that value.
template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>().size() ? std::string(EnumNames<E>()[index]) : std::to_string(static_cast<int>(value));
}

} // namespace Engine
