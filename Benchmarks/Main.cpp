#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>

#include "Benchmarks/Report.h"

int main(int argc, char** argv) {
    using namespace Benchmarks;
    const std::pair<std::string_view, void (*)(Report&)> groups[] = {
        {"engine", MeasureEngine},   {"ink", MeasureInk},       {"tasks", MeasureTasks},
        {"physics", MeasurePhysics}, {"lesson", MeasureLesson}, {"memory", MeasureMemory},
    };

    benchmark::Initialize(&argc, argv);
    Report report;
    for (const auto& [name, measure] : groups) {
        if (argc < 2 || name == argv[1]) measure(report);
    }
    report.Print();
    return report.AllMet() ? 0 : 1;
}
