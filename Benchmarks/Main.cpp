/*
 * Runs the measuring groups one after another into a single shared report, prints its table, and
 * makes the exit status 0 only when no group threw and every check was met.
 */
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <string_view>
#include <utility>

#include "Benchmarks/Report.h"

int main(int argc, char** argv) {
    using namespace Benchmarks;
    const std::pair<std::string_view, void (*)(Report&)> groups[] = {
        {"engine", MeasureEngine},   {"ink", MeasureInk},       {"tasks", MeasureTasks},
        {"physics", MeasurePhysics}, {"lesson", MeasureLesson}, {"memory", MeasureMemory},
    };

    // The library takes its own flags out of `argv` here, so that `argv[1]` can then be read as a
    // group's name.
    benchmark::Initialize(&argc, argv);
    Report report;
    bool allRan = true;
    for (const auto& [name, measure] : groups) {
        if (argc >= 2 && name != argv[1]) continue;
        try {
            measure(report);
        } catch (const std::exception& error) { // The others still measure.
            std::cerr << "The " << name << " group could not measure: " << error.what() << "\n";
            allRan = false;
        }
    }
    std::cout << report.Table();
    return allRan && report.AllMet() ? 0 : 1;
}
