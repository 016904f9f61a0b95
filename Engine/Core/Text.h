#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Letters, case and white space are Unicode's.
namespace Engine {

bool IsValidUtf8(std::string_view text);

/// Lengths that a person sees limited (names, PINs, captions) count UTF-16 code units.
int Utf16Length(std::string_view text);

/// The first `units` code units. A character that the cut would halve is left out.
std::string Utf16Prefix(std::string_view text, int units);

/// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text);

bool IsSingleLetter(std::string_view text);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// Text from elsewhere made fit for one line of a log or a terminal. A line feed, a carriage return, a tab and
/// the backslash show as `\n`, `\r`, `\t` and `\\`; other control bytes, and bytes that are not part of a valid
/// UTF-8 character, as `\x1b`; the C1 controls, the line and paragraph separators and the bidi controls as
/// `\u009b`, `\u2028`, `\u202e`. So the text can neither begin a line of its own, for a terminal or a reader
/// that splits lines there, nor steer the terminal or reorder what follows, and nothing in it reads as an escape.
std::string EscapeControls(std::string_view text);

/// At most the first `bytes` of `text`, cut between characters and then ending in "…".
std::string Shorten(std::string_view text, std::size_t bytes);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Each reads the whole text, apart from surrounding white space, and only finite numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// A number as the user's locale writes it.
std::optional<float> ParseLocalFloat(std::string_view text);

/// " (did you mean 'x'?)" when one of `names` is a likely spelling of `word`; otherwise empty.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& names);

} // namespace Engine
