/*
 * Damages text in small steps that the dice choose. Mutate makes one to three changes through
 * MutateOnce, each working on the result of the one before, and `how` collects a note of each.
 * Some changes hit raw bytes, while others use Tokens to swap a whole number or quoted text, which
 * more often leaves JSON that still parses and so reaches the code behind the parser.
 */
#include "Tests/Faults/Mutator.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Format.h"

namespace Tests::Faults {
namespace {

// Includes the first integers outside the 32-bit range, 1e999 above and 1e-400 below what a double
// can hold, and words that JSON does not accept as numbers.
constexpr std::array kNumbers{"1e308", "-1", "-1e30",      "1e999",       "NaN",   "-Infinity", "99999999999999999999",
                              "-0",    "0",  "2147483648", "-2147483649", "1e-400"};
constexpr std::array kValues{"null", "0", "[]", "{}", "true", "\"\"", "[[[[]]]]", "\"\\u0000\"", "-1", "\"x\""};

bool IsNumberStart(char letter) { return (letter >= '0' && letter <= '9') || letter == '-'; }

/// Where each token of a kind starts and ends: numbers, or quoted texts.
std::vector<std::pair<std::size_t, std::size_t>> Tokens(const std::string& text, bool numbers) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t at = 0; at < text.size();) {
        const char letter = text[at];
        if (letter == '"') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // A backslash skips two characters, so an escaped quote does not end the token. That
            // skip, or a missing closing quote, can run past the text, hence the clamp.
            end = std::min(end + 1, text.size());
            // Quoted text is stepped over even when numbers are wanted, so digits inside quotes
            // are not reported.
            if (!numbers) found.emplace_back(at, end);
            at = end;
        } else if (IsNumberStart(letter) && (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])))) {
            std::size_t end = at + 1;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                         text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
                ++end;
            if (numbers) found.emplace_back(at, end);
            at = end;
        } else {
            ++at;
        }
    }
    return found;
}

} // namespace

std::string Mutator::Mutate(std::string text, std::string& how) {
    how.clear();
    for (std::size_t count = dice.Below(3) + 1; count > 0; --count) text = MutateOnce(std::move(text), how);
    return text;
}

std::string Mutator::MutateOnce(std::string text, std::string& how) {
    // `at` may equal the size, which means the end of the text; `span` is then 0, otherwise 1 to
    // 16, cut off at the end.
    const std::size_t at = dice.Below(text.size() + 1);
    const std::size_t span = std::min(dice.Below(16) + 1, text.size() - at);
    const auto say = [&](std::string_view what, std::size_t where) {
        // Notes join up as "flip at 3; cut at 10". A position refers to the text as it was at that
        // change.
        how += Engine::Format("{0}{1} at {2}", how.empty() ? "" : "; ", what, where);
    };
    switch (dice.Below(8)) {
    case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << dice.Below(8)));
        say("flip", at);
        break;
    case 1:
        text.erase(at, span);
        say("delete", at);
        break;
    case 2:
        text.insert(dice.Below(text.size() + 1), text.substr(at, span));
        say("repeat", at);
        break;
    case 3: {
        const std::string& donor = donors.empty() ? text : donors[dice.Below(donors.size())];
        const std::size_t from = dice.Below(donor.size() + 1);
        // Below(2) * span is 0 or span, so the piece is either inserted or written over what was
        // there.
        text.replace(at, dice.Below(2) * span, donor.substr(from, dice.Below(64) + 1));
        say("splice", at);
        break;
    }
    case 4:
        text.resize(at);
        say("cut", at);
        break;
    case 5:
    case 6: {
        const auto tokens = Tokens(text, true);
        // Without a number to swap, another kind of change is drawn. Kinds that need no token end
        // the retries, even for empty text.
        if (tokens.empty()) return MutateOnce(std::move(text), how);
        const auto [begin, end] = tokens[dice.Below(tokens.size())];
        text.replace(begin, end - begin, kNumbers[dice.Below(kNumbers.size())]);
        say("number", begin);
        break;
    }
    default: {
        const auto tokens = Tokens(text, false);
        if (tokens.empty()) return MutateOnce(std::move(text), how);
        const auto [begin, end] = tokens[dice.Below(tokens.size())];
        text.replace(begin, end - begin, kValues[dice.Below(kValues.size())]);
        say("value", begin);
        break;
    }
    }
    return text;
}

} // namespace Tests::Faults
