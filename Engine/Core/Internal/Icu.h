#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

// For the sources of Engine/Core only: ICU does not show outside them.
namespace Engine {

inline icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

inline std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace Engine
