#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Types/Type.h"

namespace Player {

/// What is wrong with a step: thrown while it is read, the script is bad; while it runs, it has failed.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// Throws the first of `problems`, if there is one, without its file and place.
    static void ThrowIfAny(const Engine::Problems& problems);
};

/// One line of a script, read from left to right. Blanks inside quotes or brackets belong to the word,
/// and a `#` at the start of a word begins a comment. Whatever is missing or malformed throws `StepError`.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    bool AtEnd();

    /// The next word, without its quotes. `what` names it in an error.
    std::string Text(std::string_view what);

    /// All that is left, as one text.
    std::string Rest(std::string_view what);

    float Number(std::string_view what);
    float Seconds();
    Engine::Json Value(std::string_view what);

    /// The next word as a scene file would read it: a vector, a flag, a member of an enumeration.
    template <class T>
    T Read(std::string_view what) {
        T value{};
        Engine::Problems problems;
        Engine::Reader reader(problems, "");
        Engine::KindOf<T>().Read(&value, std::is_enum_v<T> ? Engine::Json(Text(what)) : Value(what), reader);
        StepError::ThrowIfAny(problems);
        return value;
    }

private:
    std::string_view Next(std::string_view what);

    std::string_view rest;
};

} // namespace Player
