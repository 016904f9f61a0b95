#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A number that `Format` writes with the decimal sign of the user's locale, as `ParseLocalFloat` reads it.
struct LocalNumber {
    float value = 0;

    std::string ToText(std::string_view style) const;
};

} // namespace Engine
