#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"

namespace Engine {
namespace Detail {

std::string NumberText(std::int64_t number, std::string_view style);
std::string NumberText(float number, std::string_view style);
std::string NumberText(double number, std::string_view style);
std::string TupleText(std::initializer_list<float> numbers, std::string_view style);

struct FormatArgument {
    const void* value;
    std::string (*toText)(const void* value, std::string_view style);
};

std::string Format(std::string_view pattern, std::span<const FormatArgument> arguments);

} // namespace Detail

/// A value's text form. A class gives its own with a member `ToText()` or `ToText(style)`; one that
/// has none reads as its type's name.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view style = {}) {
    if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
    else if constexpr (std::convertible_to<const T&, std::string_view>) return std::string(value);
    else if constexpr (std::is_enum_v<T>) return EnumName(value);
    else if constexpr (std::integral<T>) return Detail::NumberText(static_cast<std::int64_t>(value), style);
    else if constexpr (std::floating_point<T>) return Detail::NumberText(value, style);
    else if constexpr (std::same_as<T, Vec2>) return Detail::TupleText({value.x, value.y}, style);
    else if constexpr (std::same_as<T, Vec3>) return Detail::TupleText({value.x, value.y, value.z}, style);
    else if constexpr (std::same_as<T, Quat>) return ToText(EulerAngles(value), style);
    else if constexpr (std::same_as<T, Color>) return Detail::TupleText({value.r, value.g, value.b, value.a}, style);
    else if constexpr (requires { value.ToText(style); }) return value.ToText(style);
    else if constexpr (requires { value.ToText(); }) return value.ToText();
    else if constexpr (requires { value ? &*value : nullptr; }) return value ? ToText(*value, style) : "";
    else return SimpleNameOf(typeid(T));
}

/// Fills numbered placeholders: `{0}`, `{1:F2}` (fixed decimals, halves away from zero), `{0:00}`
/// (least digits), `{0:HHmmss}` (dates). Braces that name no argument stay as they are.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<Detail::FormatArgument, sizeof...(Args)> arguments{
        Detail::FormatArgument{&args, [](const void* value, std::string_view style) {
                                   return ToText(*static_cast<const Args*>(value), style);
                               }}...};
    return Detail::Format(pattern, arguments);
}

} // namespace Engine
