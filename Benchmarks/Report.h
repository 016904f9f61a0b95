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
    /// How many times a timed check is measured at most before it counts as missed.
    static constexpr int kMeasures = 3;

    /// A count or an amount of memory, which a busy machine does not change: judged on its one measure, so that a
    /// fault that shows only now and then is not measured away.
    void AtMost(std::string what, double figure, double target, std::string unit = "x");

    /// A figure of time, which a slow spell of the machine can swing: when a measure misses, the whole of `measure`
    /// runs again, up to `kMeasures` in all, and the check misses only when every measure misses.
    void TimedAtMost(std::string what, const std::function<double()>& measure, double target, std::string unit = "x");

    /// A figure without a target.
    void Note(std::string what, double figure, std::string unit);

    /// A figure with something to aim for, which is shown but fails nothing.
    void Aim(std::string what, double figure, double aim, std::string unit);

    /// A line for each check with its deciding figure, and below a check that was measured again, a line for each
    /// of its measures.
    std::string Table() const;
    bool AllMet() const;

private:
    struct Row {
        std::string what;
        std::vector<double> measures; ///< In the order taken: the last one decides.
        std::optional<double> target;
        std::string unit;
        bool isAim = false;

        double Figure() const { return measures.back(); }
        bool IsWithin(double figure) const { return !target || figure <= *target; }
        bool IsMet() const { return isAim || IsWithin(Figure()); }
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
