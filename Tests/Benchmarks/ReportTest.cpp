/*
 * Checks how a benchmark report judges its figures and prints them. The first test feeds scripted
 * figures to a timed check and compares the number of measures, the verdict and the table's lines;
 * the second mixes a timed check, a count and an aim in one report.
 */
#include "Benchmarks/Report.h"

#include <gmock/gmock.h>

#include "Engine/Core/Text.h"

namespace Tests {
namespace {

using namespace testing;
using Benchmarks::Report;

TEST(Report, MeasuresAMissedTimedCheckAgainAndMissesItOnlyWhenEveryMeasureMisses) {
    struct Case {
        std::vector<double> figures; ///< What the measure gives, in turn.
        bool isMet;
        std::vector<std::string> printed; ///< Patterns of the check's lines.
    };
    // Each list holds one figure more than should be used, so an extra measure shows up in the
    // count. The first case also fixes that a figure equal to the limit, 1.5, is met.
    const Case cases[] = {
        {{1.5, 9}, true, {"Stamp / fill +1.50 x +1.5 x  met"}},
        {{1.7, 1.2, 9},
         true,
         {"Stamp / fill +1.20 x +1.5 x  met at the 2nd measure", "  1st measure +1.70 x +missed",
          "  2nd measure +1.20 x +met"}},
        {{1.72, 1.6, 0.9, 9},
         true,
         {"Stamp / fill +0.90 x +1.5 x  met at the 3rd measure", "  1st measure +1.72 x +missed",
          "  2nd measure +1.60 x +missed", "  3rd measure +0.90 x +met"}},
        {{1.7, 1.8, 1.9, 1.0},
         false,
         {"Stamp / fill +1.90 x +1.5 x  MISSED at all 3 measures", "  1st measure +1.70 x +missed",
          "  2nd measure +1.80 x +missed", "  3rd measure +1.90 x +missed"}},
    };
    for (const Case& it : cases) {
        Report report;
        std::size_t measured = 0;
        report.TimedAtMost(
            "Stamp / fill", [&] { return it.figures.at(measured++); }, 1.5);
        // A check that is met at once prints one line; otherwise a summary comes before one line
        // for each measure. Three lines thus mean 2 measures, and a single line means 1.
        EXPECT_EQ(measured, std::max<std::size_t>(it.printed.size() - 1, 1));
        EXPECT_EQ(report.AllMet(), it.isMet);

        std::vector<std::string> lines = Engine::Split(report.Table(), '\n');
        ASSERT_FALSE(lines.empty());
        lines.erase(lines.begin()); // The heading.
        std::erase(lines, "");
        std::vector<Matcher<std::string>> patterns;
        // A plus sign in a pattern repeats the space before it, so column widths do not matter;
        // the added part allows padding at the end.
        for (const std::string& pattern : it.printed) patterns.push_back(MatchesRegex(pattern + " *"));
        EXPECT_THAT(lines, ElementsAreArray(patterns)) << it.figures.front();
    }
}

TEST(Report, JudgesACountOnItsOneMeasureAndFailsTheRunForAnyMissedCheck) {
    Report report;
    report.TimedAtMost(
        "Stamp / fill", [] { return 1.0; }, 1.5);
    report.AtMost("Allocations in a frame", 1, 0, "");
    report.Aim("A step", 400, 350, "ns");
    // The timed check is within its limit, so the verdict must come from the entries after it.
    EXPECT_FALSE(report.AllMet());

    EXPECT_THAT(report.Table(), AllOf(ContainsRegex("Allocations in a frame +1 +0   MISSED\n"),
                                      ContainsRegex("A step +400 ns +350 ns  above aim\n"), Not(HasSubstr("measure"))));
}

} // namespace
} // namespace Tests
