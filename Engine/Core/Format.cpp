/*
 * Turns numbers, tuples and numbered patterns into text. `Format` copies the pattern up to each
 * opening brace, then calls the argument's own `toText` with the style after the colon; for
 * numbers that leads through `NumberText` to `RealText`. Fixed decimals and least digits are
 * rounded in `Rounded`, on decimal text rather than in binary. Nothing here keeps state between
 * calls.
 */
#include "Engine/Core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "Engine/Core/Text.h"

namespace Engine::Detail {
namespace {

/// Rounds the decimal digits that a reader would see, so 1.005 gives 1.01 whatever its binary value.
template <class Number>
std::string Rounded(Number number, std::size_t decimals, std::size_t leastDigits) {
    std::array<char, 400> buffer{};
    // Without a precision this writes the shortest digits that read back as the same number, so
    // 1.005 stays "1.005". Even the longest double fits in 400 characters.
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::fixed).ptr;
    const std::vector<std::string> parts = Split({buffer.data(), end}, '.');

    std::string fraction = parts.size() > 1 ? parts[1] : "";
    fraction.resize(decimals + 1, '0');
    // The extra zero takes a carry out of the top: 9.96 with one decimal gives "099", which the
    // dropped 6 rounds up to "100", hence "10.0".
    std::string digits = "0" + parts[0] + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
        auto digit = digits.rbegin();
        while (*digit == '9') *digit++ = '0';
        ++*digit;
    }

    const std::size_t firstFigure = digits.find_first_not_of('0');
    digits.erase(0, firstFigure);
    digits = fmt::format("{:0>{}}", digits, decimals + leastDigits);
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    // No figure left means the result is zero, so -0.004 with two decimals reads "0.00", unsigned.
    return number < 0 && firstFigure != std::string::npos ? "-" + digits : digits;
}

template <class Number>
std::string RealText(Number number, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (style.starts_with('F')) return Rounded(number, Clamp(ParseInt(style.substr(1)).value_or(2), 0, 20), 1);
    if (style.starts_with('0')) return Rounded(number, 0, style.size());
    return fmt::format("{}", number == 0 ? 0 : number);
}

} // namespace

std::string NumberText(std::int64_t number, std::string_view style) {
    return style.empty() ? std::to_string(number) : RealText(static_cast<double>(number), style);
}

std::string NumberText(float number, std::string_view style) { return RealText(number, style); }

std::string NumberText(double number, std::string_view style) { return RealText(number, style); }

std::string TupleText(std::initializer_list<float> numbers, std::string_view style) {
    std::vector<std::string> texts;
    for (const float number : numbers) texts.push_back(RealText(number, style.empty() ? "F2" : style));
    return "(" + Join(texts, ", ") + ")";
}

std::string Format(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t open = 0; (open = pattern.find('{')) != std::string_view::npos;) {
        text.append(pattern.substr(0, open));
        pattern.remove_prefix(open + 1);

        // A failed parse leaves this out of range, so the brace stays text.
        std::size_t index = arguments.size();
        const char* afterIndex = std::from_chars(pattern.begin(), pattern.end(), index).ptr;
        const std::size_t close = pattern.find('}');
        if (index >= arguments.size() || close == std::string_view::npos ||
            (*afterIndex != '}' && *afterIndex != ':')) {
            // Only the brace is consumed, so a placeholder further in still counts: "{a{0}}" with
            // 7 gives "{a7}".
            text += '{';
            continue;
        }
        const std::string_view style(afterIndex + (*afterIndex == ':' ? 1 : 0), &pattern[close]);
        text += arguments[index].toText(arguments[index].value, style);
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

} // namespace Engine::Detail
