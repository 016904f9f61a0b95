/*
 * Collects rows in the order they are reported and lays them out as a text table. A row holds one
 * or more measures, and the last of them gives both the figure shown and the verdict. Rows without
 * a target and rows with an aim appear in the table but cannot make `AllMet` false.
 */
#include "Benchmarks/Report.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Format.h"

namespace Benchmarks {

void Report::AtMost(std::string what, double figure, double target, std::string unit) {
    rows.push_back({std::move(what), {figure}, target, std::move(unit)});
}

void Report::TimedAtMost(std::string what, const std::function<double()>& measure, double target, std::string unit) {
    Row row{std::move(what), {}, target, std::move(unit)};
    // Stops at the first measure that meets the target, which is why the last one can decide. With
    // a target of 2, measures of 2.3 and 1.9 end the loop as met, and the third is not taken.
    do {
        row.measures.push_back(measure());
    } while (!row.IsMet() && std::ssize(row.measures) < kMeasures);
    rows.push_back(std::move(row));
}

void Report::Note(std::string what, double figure, std::string unit) {
    rows.push_back({std::move(what), {figure}, std::nullopt, std::move(unit)});
}

void Report::Aim(std::string what, double figure, double aim, std::string unit) {
    rows.push_back({std::move(what), {figure}, aim, std::move(unit), true});
}

std::string Report::Table() const {
    std::string table;
    const auto line = [&](const std::string& what, const std::string& figure, const std::string& target,
                          const std::string& verdict) {
        const auto blanks = [](const std::string& text, std::size_t width) {
            // The widths are unsigned, so `min` keeps a text longer than its column from wrapping
            // round to a huge count; it gets no blanks and pushes the line wider.
            return std::string(width - std::min(width, text.size()), ' ');
        };
        table += what + blanks(what, 76) + " " + blanks(figure, 12) + figure + " " + blanks(target, 12) + target +
                 "  " + verdict + "\n";
    };
    const auto shown = [](double figure, const std::string& unit) {
        // 250.4 is shown as 250, 3 as 3 and 1.234 as 1.23.
        const bool isWhole = figure >= 100 || figure == std::round(figure);
        return Engine::ToText(figure, isWhole ? "F0" : "F2") + " " + unit;
    };
    constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd"};
    // The table picks these words by the number of a measure, so a larger `kMeasures` needs more
    // of them.
    static_assert(std::size(kOrdinals) >= kMeasures);

    line("", "figure", "at most", "verdict");
    for (const Row& row : rows) {
        if (!row.target) {
            line(row.what, shown(row.Figure(), row.unit), "", "");
            continue;
        }
        const bool isWithin = row.IsWithin(row.Figure());
        std::string verdict = row.isAim ? (isWithin ? "aim met" : "above aim") : (isWithin ? "met" : "MISSED");
        const std::size_t count = row.measures.size();
        // Two measures that end well read "met at the 2nd measure"; three misses read "MISSED at
        // all 3 measures".
        if (count > 1)
            verdict += isWithin ? Engine::Format(" at the {0} measure", kOrdinals[count - 1])
                                : Engine::Format(" at all {0} measures", count);
        line(row.what, shown(row.Figure(), row.unit), Engine::Format("{0} {1}", *row.target, row.unit), verdict);
        if (count == 1) continue;
        for (std::size_t at = 0; at < count; ++at) {
            line(Engine::Format("  {0} measure", kOrdinals[at]), shown(row.measures[at], row.unit), "",
                 row.IsWithin(row.measures[at]) ? "met" : "missed");
        }
    }
    return table;
}

// True for a report with no rows.
bool Report::AllMet() const { return std::ranges::all_of(rows, &Row::IsMet); }

} // namespace Benchmarks
