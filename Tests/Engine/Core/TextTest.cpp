/*
 * Checks formatting, Unicode handling, escaping, number parsing, regular expressions and dates
 * against fixed expected texts. Most tests are tables of input and result, so a new case is
 * usually one more row. The inputs lean towards the edges: halves, split characters, malformed
 * bytes, numbers out of range and patterns that cannot be compiled.
 */
#include "Engine/Core/Text.h"

#include <limits>

#include "Engine/Core/Regex.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace std::chrono_literals;

enum class Mode { Guided, Evaluation };

TEST(Format, WritesValuesAsTheMessagesExpectThem) {
    // Halves round away from zero: 2.5 gives 3, -0.5 gives -1, and 1.005f gives 1.01 although the
    // float lies just below that half. A result of zero loses its minus sign. Inserted text is not
    // read again, so the argument "{1}" stays as it is, as do places without an argument.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {1}", true, Mode::Evaluation), "Evaluation True Evaluation"},
        {Format("{0}", static_cast<Mode>(7)), "7"},
        {Format("{0} {1} {2}", 0.1f, 3.0f, -0.0f), "0.1 3 0"},
        {Format("{0:F0} {1:F0} {2:F2} {3:F1} {4:F2}", 2.5f, -0.5, 1.005f, 99.96f, -0.001f), "3 -1 1.01 100.0 0.00"},
        {Format("{0:00}:{1:00}.{2:000}", 5, 123, 7), "05:123.007"},
        {Format("{0:F1}", std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {Format("{0}", Vec3(1, 0.255f, -2)), "(1.00, 0.26, -2.00)"},
        {Format("{0} {x} {5} {", "{1}", "never"), "{1} {x} {5} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacterInHalf) {
    // The é is one unit, the emoji two and the a one. A prefix of 2 would split the emoji and so
    // ends after the é; a prefix of 3 holds both.
    EXPECT_EQ(Utf16Length("é😀a"), 4);
    EXPECT_EQ(Utf16Prefix("é😀a", 2), "é");
    EXPECT_EQ(Utf16Prefix("é😀a", 3), "é😀");
    EXPECT_EQ(Utf16Prefix("abc", -1), "");
    EXPECT_THAT(Characters("é😀"), ElementsAre("é", "😀"));
}

TEST(Text, KnowsLettersCaseAndBlanksBeyondAscii) {
    EXPECT_TRUE(IsSingleLetter("ж"));
    EXPECT_FALSE(IsSingleLetter("€"));
    EXPECT_TRUE(EqualsIgnoringCase("JOSÉ", "josé"));
    EXPECT_EQ(Trim("\u00A0 a b\t\u3000"), "a b");
}

TEST(Text, EscapesWhatCouldBreakALineSteerATerminalOrPassForAnEscape) {
    // Backslashes are doubled so that a real line break and a typed backslash with an n stay
    // distinguishable. Bytes that do not form valid UTF-8 are shown one by one, while letters of
    // other scripts pass unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\rc\td", R"(a\nb\rc\td)"},
        {"\x1b[2J\x07\x01\x7f", R"(\x1b[2J\x07\x01\x7f)"},
        {std::string("nul\0", 4), R"(nul\x00)"},
        {"\x9b"
         "2J",
         R"(\x9b2J)"},                           // a lone C1 byte
        {"\u009b2J\u0085", R"(\u009b2J\u0085)"}, // C1 controls written as UTF-8
        {"a\u2028b\u2029c", R"(a\u2028b\u2029c)"},
        {"\u202a\u202b\u202c\u202d\u202e", R"(\u202a\u202b\u202c\u202d\u202e)"},
        {"\u2066\u2067\u2068\u2069", R"(\u2066\u2067\u2068\u2069)"},
        {R"(a\nb\\)", R"(a\\nb\\\\)"},
        {"José Álvarez, 田中, Ωμέγα, עברית, 😀", "José Álvarez, 田中, Ωμέγα, עברית, 😀"},
        {"\xc3(\xe2\x82\xff\xed\xa0\x80\xc0\xaf", R"(\xc3(\xe2\x82\xff\xed\xa0\x80\xc0\xaf)"},
        {"é\xc2", R"(é\xc2)"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeControls(text), shown) << shown;
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseFloat(" +1.5e1 "), 15.0f);
    EXPECT_EQ(ParseLocalFloat("12"), 12.0f);
    for (const char* text : {"", "1x", "nan", "NaN", "inf", "∞", "1e99", "+-1"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
        EXPECT_EQ(ParseLocalFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

TEST(Regex, SurvivesLongTextsBadPatternsAndRunawayMatches) {
    EXPECT_TRUE(Regex(R"(^[a-z_\-\s]+$)").Matches(std::string(200'000, 'a')));
    EXPECT_EQ(Regex("[^a-z]").ReplaceAll("o'brien", ""), "obrien");
    EXPECT_FALSE(Regex("(").IsValid());
    EXPECT_FALSE(Regex("(").Matches("("));
    // With nested repeats a backtracking matcher can try twice as many splits for each further
    // letter, so 60 letters would never finish without a limit.
    EXPECT_FALSE(Regex("^(a+)+$").Matches(std::string(60, 'a') + "!"));
}

TEST(DateTime, WritesLocalTimeWithItsOffset) {
    const DateTime time = DateTime::At(2025y / 3 / 4, 10h + 11min + 12s, -210min).AddSeconds(0.1234567);
    EXPECT_EQ(time.ToIso(), "2025-03-04T10:11:12.1234567-03:30");
    EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss}", time), "20250304_101112");
    EXPECT_THAT(time.ToText(), AllOf(HasSubstr("2025"), HasSubstr("12")));
    EXPECT_EQ(DateTime::At(1970y / 1 / 1, 0s).Ticks(), 621'355'968'000'000'000);
    // Noon at two hours ahead of UTC is 10:00 UTC, one hour after 9:00, so the difference compares
    // instants and not clock faces.
    EXPECT_EQ(DateTime::At(2025y / 1 / 1, 12h, 2h) - DateTime::At(2025y / 1 / 1, 9h), 3600);
    EXPECT_EQ(time.AddSeconds(-1e300).ToText("yyyy"), "0001");
}

} // namespace
} // namespace Tests
