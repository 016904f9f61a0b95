#pragma once

#include <string>
#include <string_view>

#include "Engine/Types/Type.h"

// Records to and from JSON text, through their type tables.
namespace Engine {

/// The fields in the table's order, apart from date-times and maps.
template <HasTable T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Pretty) {
    return TypeOf<T>().Write(&record, Audience::Storage).Dump(style);
}

/// Unknown keys are ignored, and missing or null ones keep their defaults. Throws `JsonError` for text
/// that is not JSON and for a value of the wrong kind.
template <HasTable T>
T FromJson(std::string_view text) {
    T record{};
    Problems problems;
    Reader reader(problems, TypeOf<T>().name, {}, Reader::Manner::Tolerant);
    TypeOf<T>().Read(&record, Json::Parse(text), reader);
    if (!problems.empty()) throw JsonError(problems.front());
    return record;
}

} // namespace Engine
