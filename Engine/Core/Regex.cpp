/*
 * Compiles a pattern once and runs it under a time limit. Copies of a Regex share the compiled
 * pattern, while each call makes a matcher of its own, since that holds the state of one search.
 * Failures travel in the status code and end as no match or as unreplaced text.
 */
#include "Engine/Core/Regex.h"

#include <unicode/regex.h>

#include "Engine/Core/Internal/Icu.h"

namespace Engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;

    /// The matcher reads `text` in place.
    std::unique_ptr<icu::RegexMatcher> MatcherFor(const icu::UnicodeString& text, UErrorCode& status) const {
        constexpr int kMostWork = 500; // ICU's unit is of the order of a millisecond.
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        if (matcher) matcher->setTimeLimit(kMostWork, status);
        return matcher;
    }
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> result(icu::RegexPattern::compile(ToIcu(pattern), 0, status));
    // A pattern that does not compile leaves compiled null, which the other methods test first.
    if (U_SUCCESS(status)) compiled = std::make_shared<Compiled>(Compiled{std::move(result)});
}

bool Regex::Matches(std::string_view text) const {
    if (!compiled) return false;
    UErrorCode status = U_ZERO_ERROR;
    // Named rather than passed as a temporary, because it must outlive the matcher.
    const icu::UnicodeString wide = ToIcu(text);
    const auto matcher = compiled->MatcherFor(wide, status);
    // The status is read after find, which reports running out of time there.
    return matcher && matcher->find(status) && U_SUCCESS(status);
}

std::string Regex::ReplaceAll(std::string_view text, std::string_view replacement) const {
    if (!compiled) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString wide = ToIcu(text);
    const auto matcher = compiled->MatcherFor(wide, status);
    // ICU reads $1 in the replacement as the first group, and a backslash as an escape.
    const icu::UnicodeString replaced = matcher ? matcher->replaceAll(ToIcu(replacement), status) : wide;
    return FromIcu(U_SUCCESS(status) ? replaced : wide);
}

} // namespace Engine
