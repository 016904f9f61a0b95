#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Benchmarks {

/// The table of figures, targets and verdicts. Targets are ratios within one run, so they hold on any machine.
class Report {
public:
    void AtMost(std::string what, double figure, double target, std::string unit = "x");

    /// A figure without a target.
    void Note(std::string what, double figure, std::string unit);

    /// A figure with something to aim for, which is shown but fails nothing.
    void Aim(std::string what, double figure, double aim, std::string unit);

    void Print() const;
    bool AllMet() const;

private:
    struct Row {
        std::string what;
        double figure;
        std::optional<double> target;
        std::string unit;
        bool isAim = false;

        bool IsMet() const { return isAim || !target || figure <= *target; }
    };

    std::vector<Row> rows;
};

/// The time of one call of `work`: the best of several rounds, which is the least disturbed.
double Nanoseconds(const std::function<void()>& work);

/// The median of `turns` ratios of `figure` to `yardstick`, each pair measured one right after the other, so
/// that a machine that grows busier or quieter in between skews no ratio.
double MedianRatio(const std::function<double()>& figure, const std::function<double()>& yardstick, int turns);

/// How many times as long `work` takes as `yardstick`, by `MedianRatio`.
double RatioInTurns(const std::function<void()>& work, const std::function<void()>& yardstick);

/// How many times `work` calls `operator new`.
double Allocations(const std::function<void()>& work);

// One per file.
void MeasureEngine(Report& report);
void MeasureInk(Report& report);
void MeasureTasks(Report& report);
void MeasurePhysics(Report& report);
void MeasureLesson(Report& report);
void MeasureMemory(Report& report);

} // namespace Benchmarks
