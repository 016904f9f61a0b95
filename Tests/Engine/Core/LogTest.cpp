/*
 * Passes one text full of control characters through several ways of logging and compares the
 * lines with its escaped form.
 */
#include <stdexcept>

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using LogTest = WorldTest;

TEST_F(LogTest, EveryTextThatALineIsGivenIsEscapedButThePatternKeepsItsLineBreaks) {
    expectsExceptions = true;
    const std::string forged = "Eve\r\n[info] \x1b]0;owned\x07\\n";
    const std::string shown = R"(Eve\r\n[info] \x1b]0;owned\x07\\n)";
    LogInfo("Signed in:\n{0}", forged);
    Logger(true, "[{0}] ", forged).Warning("{0} {1:F1}", forged, 2.0f);
    // Verbatim carries a line whose arguments LogLine has already escaped; a second pass would
    // double the new backslash and escape the pattern's own line break.
    LogError("{0}", Verbatim{LogLine("'{0}'\n'{1}'", "a\nb", "c")});
    Guarded([&] { throw std::runtime_error(forged); });
    EXPECT_THAT(Logged(), ElementsAre("Signed in:\n" + shown, "[" + shown + "] " + shown + " 2.0", "'a\\nb'\n'c'",
                                      EndsWith("error: " + shown)));
}

} // namespace
} // namespace Tests
