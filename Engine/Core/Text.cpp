/*
 * Converts, cuts, compares, escapes and parses UTF-8 text. Work that depends on Unicode's rules
 * goes through a UTF-16 copy and back, while searching, splitting and edit distance work on the
 * bytes. The parsers share Trim and report failure as an empty optional.
 */
#include "Engine/Core/Text.h"

#include <fmt/format.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>

#include "Engine/Core/Internal/Icu.h"

namespace Engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes a minus but no plus. So +5 loses its sign, while +-5 keeps it and fails
    // rather than reading as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // Stopping before the end rejects 12px. The last test is for floats, where from_chars also
    // accepts inf and nan.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Counts the single-byte insertions, removals and replacements that turn one text into the other:
// cat to cart is 1. One row of the table is enough, because each cell needs only its left, upper
// and upper-left neighbours.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // Takes the upper-left cell for the first column, then raises row[0] to the cost of
        // removing all letters of a so far.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == b[i - 1] ? 0 : 1);
            // Saves the old value before it is overwritten; it is the upper-left cell of the next
            // column.
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

bool IsValidUtf8(std::string_view text) { return FromIcu(ToIcu(text)) == text; }

int Utf16Length(std::string_view text) { return ToIcu(text).length(); }

std::string Utf16Prefix(std::string_view text, int units) {
    icu::UnicodeString wide = ToIcu(text);
    // An index inside a surrogate pair moves back to its start. For a letter followed by an emoji
    // of two units, a limit of 2 cuts at 1. A negative limit gives empty text.
    if (units < wide.length()) wide.truncate(wide.getChar32Start(std::max(units, 0)));
    return FromIcu(wide);
}

std::vector<std::string> Characters(std::string_view text) {
    const icu::UnicodeString wide = ToIcu(text);
    std::vector<std::string> characters;
    // Steps by code point, so a surrogate pair stays whole but a combining mark becomes an entry
    // of its own.
    for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) characters.push_back(FromIcu(wide.char32At(i)));
    return characters;
}

bool IsSingleLetter(std::string_view text) {
    const icu::UnicodeString wide = ToIcu(text);
    return wide.length() == 1 && u_isalpha(wide[0]);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string Trim(std::string_view text) {
    // Unicode's white space all fits in single UTF-16 units, so testing unit by unit cannot split
    // a pair.
    const icu::UnicodeString wide = ToIcu(text);
    int begin = 0;
    int end = wide.length();
    while (begin < end && u_isUWhiteSpace(wide[begin])) ++begin;
    while (begin < end && u_isUWhiteSpace(wide[end - 1])) --end;
    return FromIcu(wide.tempSubStringBetween(begin, end));
}

std::string ToLower(std::string_view text) { return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot())); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal bytes skip the conversion. Case folding can change the length, so ß equals ss.
    return a == b || ToIcu(a).caseCompare(ToIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // Text already passed is cut off, so a replacement is never searched again: a to aa ends. An
    // empty search text would match forever and is refused first.
    for (std::size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 character = 0;
        // Moves at past one character, or past the bytes of a malformed one with a negative
        // result. It advances either way, so the loop ends.
        U8_NEXT(bytes, at, length, character);
        if (character < 0) {
            // A lone byte from 0x80 to 0x9f is a control to a terminal that reads 8-bit controls.
            for (std::int32_t i = start; i < at; ++i) escaped += fmt::format("\\x{:02x}", bytes[i]);
        } else if (character == '\n') {
            escaped += "\\n";
        } else if (character == '\r') {
            escaped += "\\r";
        } else if (character == '\t') {
            escaped += "\\t";
        } else if (character == '\\') {
            escaped += "\\\\";
        } else if (character < 0x20 || character == 0x7F) {
            escaped += fmt::format("\\x{:02x}", character);
        } else if ((character >= 0x80 && character <= 0x9F) || character == 0x2028 || character == 0x2029 ||
                   u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL)) {
            escaped += fmt::format("\\u{:04x}", character);
        } else {
            escaped.append(text.substr(start, at - start));
        }
    }
    return escaped;
}

std::string Shorten(std::string_view text, std::size_t bytes) {
    // Past this test text[bytes] exists and is the first byte left out. While it is a continuation
    // byte the cut moves back: aé has 3 bytes, and a limit of 2 keeps only a. The ellipsis comes
    // on top of the limit.
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return std::string(text.substr(0, bytes)) + "…";
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives a single empty piece and back() is valid.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) pieces.emplace_back();
        else pieces.back() += letter;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<float> ParseLocalFloat(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(status));
    if (U_FAILURE(status)) return ParseFloat(text);

    const icu::UnicodeString wide = ToIcu(Trim(text));
    icu::Formattable parsed;
    icu::ParsePosition position;
    format->parse(wide, parsed, position);
    // The parser stops quietly at the first character it cannot use, so only a position at the end
    // means the whole text was read. Otherwise the plain format gets its turn.
    if (wide.isEmpty() || position.getIndex() != wide.length()) return ParseFloat(text);
    const auto number = static_cast<float>(parsed.getDouble(status));
    // A double too large for a float ends up infinite here and is refused.
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& names) {
    // Edit distance takes time in proportion to the product of both lengths, so both are capped.
    constexpr std::size_t kLongestName = 200;
    const std::string wanted = ToLower(word.substr(0, kLongestName));
    const std::string* nearest = nullptr;
    // One more than the edits allowed, as a name must come in below it. A word of 12 bytes allows
    // 4 edits, a word of 3 allows 2. Among equally near names the first wins.
    std::size_t best = std::max<std::size_t>(2, wanted.size() / 3) + 1;
    for (const std::string& name : names) {
        const std::size_t distance = EditDistance(wanted, ToLower(name.substr(0, kLongestName)));
        if (distance >= best) continue;
        best = distance;
        nearest = &name;
    }
    return nearest ? " (did you mean '" + *nearest + "'?)" : "";
}

} // namespace Engine
