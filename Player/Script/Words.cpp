/*
 * Takes a step's line apart from left to right. Next finds where a word ends, the other methods
 * convert it, and what cannot be converted throws a StepError. The words are views into the line,
 * so its text must outlive them.
 */
#include "Player/Script/Words.h"

#include "Engine/Core/Text.h"

namespace Player {
namespace {

using namespace Engine;

constexpr std::string_view kBlanks = " \t\r";

Json ParseJson(std::string_view word) {
    try {
        return Json::Parse(word);
    } catch (const JsonError&) {
        throw StepError(Format("{0} is not a JSON value", word));
    }
}

std::string Unquoted(std::string_view word) {
    // A quoted word is parsed as a JSON string, so JSON escapes work in it. Whatever parses after
    // an opening quote is a string, hence the unchecked dereference.
    return word.starts_with('"') ? *ParseJson(word).As<std::string>() : std::string(word);
}

} // namespace

void StepError::ThrowIfAny(const Problems& problems) {
    if (!problems.empty()) throw StepError(problems.front().substr(problems.front().find(": ", 1) + 2));
}

bool Words::AtEnd() {
    // Also moves past the blanks, which Next and Rest rely on to start at a word. A # counts as a
    // comment only here, where a word would begin, so a#b is one word.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    return rest.empty() || rest.front() == '#';
}

std::string Words::Text(std::string_view what) { return Unquoted(Next(what)); }

std::string Words::Rest(std::string_view what) {
    if (AtEnd() || rest.starts_with('"')) return Text(what);
    const std::string_view line = std::exchange(rest, {});
    // Unquoted text ends at a blank followed by #: saved film #1 gives saved film. In quotes the #
    // is kept.
    return Trim(line.substr(0, line.find(" #")));
}

float Words::Number(std::string_view what) {
    const std::string_view word = Next(what);
    if (const auto number = ParseFloat(word)) return *number;
    throw StepError(Format("{0} must be a number, not '{1}'", what, word));
}

float Words::Seconds() {
    constexpr float kLongest = 24 * 60 * 60;
    const float seconds = Number("SECONDS");
    if (seconds < 0 || seconds > kLongest) throw StepError(Format("SECONDS must be from 0 to {0}", kLongest));
    return seconds;
}

Json Words::Value(std::string_view what) { return ParseJson(Next(what)); }

std::string_view Words::Next(std::string_view what) {
    if (AtEnd()) throw StepError(Format("{0} is missing", what));
    std::size_t length = 0;
    int brackets = 0;
    // Blanks inside quotes or brackets do not end a word, so [1, 2] is one. A backslash in quotes
    // skips the next character, so \" does not close them.
    for (bool quoted = false; length < rest.size(); ++length) {
        const char letter = rest[length];
        if (letter == '"') quoted = !quoted;
        else if (quoted) length += letter == '\\' ? 1 : 0;
        else if (letter == '[' || letter == '{') ++brackets;
        else if (letter == ']' || letter == '}') --brackets;
        else if (brackets <= 0 && kBlanks.find(letter) != std::string_view::npos) break;
    }
    const std::string_view word = rest.substr(0, length);
    // Uses the word's size because length can pass the end by one after a final backslash.
    rest.remove_prefix(word.size());
    return word;
}

} // namespace Player
