/*
 * Supplies the clock and the allocation counter behind the other measurements. Times come from
 * Google Benchmark through a reporter that prints nothing and keeps the least time it is given.
 * Allocations are counted by replacing the global `operator new` for the whole program.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

#include "Benchmarks/Report.h"

namespace {

// Each thread has its own count, so `Allocations` sees only what the calling thread allocates.
thread_local std::int64_t allocations = 0;

} // namespace

// Kept out of line: inlined, g++ takes the pairing of `new` with `free` for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would be taken for a lack of memory, so at least one byte
    // is requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Benchmarks {
namespace {

struct BestTime final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate runs, such as the standard deviation, whose small
            // values would win the minimum.
            if (run.run_type == Run::RT_Iteration) nanoseconds = std::min(nanoseconds, run.GetAdjustedCPUTime());
        }
    }

    double nanoseconds = std::numeric_limits<double>::infinity();
};

/// The best time of one call in `rounds` of at least `seconds` each.
double BestOf(const std::function<void()>& work, int rounds, double seconds) {
    const auto loop = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto turn : state) work();
    };
    benchmark::RegisterBenchmark("work", loop)->MinTime(seconds)->Repetitions(rounds);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Registrations pile up otherwise, and the next call would run this loop again after the
    // `work` it refers to may be gone.
    benchmark::ClearRegisteredBenchmarks();
    return best.nanoseconds;
}

} // namespace

double Nanoseconds(const std::function<void()>& work) { return BestOf(work, 7, 0.05); }

double MedianRatio(const std::function<double()>& figure, const std::function<double()>& yardstick, int turns) {
    std::vector<double> ratios;
    ratios.reserve(turns);
    for (int turn = 0; turn < turns; ++turn) ratios.push_back(figure() / yardstick());
    // Only the middle element has to be in its sorted place: index 2 of 5 ratios, or 7 of 15.
    std::ranges::nth_element(ratios, ratios.begin() + turns / 2);
    return ratios[turns / 2];
}

double RatioInTurns(const std::function<void()>& work, const std::function<void()>& yardstick) {
    constexpr double kSeconds = 0.02;
    return MedianRatio([&] { return BestOf(work, 1, kSeconds); }, [&] { return BestOf(yardstick, 1, kSeconds); }, 15);
}

double Allocations(const std::function<void()>& work) {
    const std::int64_t before = allocations;
    work();
    return static_cast<double>(allocations - before);
}

} // namespace Benchmarks
