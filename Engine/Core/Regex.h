#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A case-sensitive regular expression. One that is invalid, or would take too long, matches nothing.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    bool IsValid() const { return compiled != nullptr; }

    /// Whether the pattern occurs anywhere in `text`; anchor it to test the whole.
    bool Matches(std::string_view text) const;

    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
};

} // namespace Engine
