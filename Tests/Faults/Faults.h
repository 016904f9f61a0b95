#pragma once

#include <cstdint>
#include <random>
#include <string>

// What the fault tests share: a seed that a failure names, so that it can be replayed, and a count that
// stays small in CI and grows by hand.
namespace Tests::Faults {

/// `ORV_FAULT_SEED`, or a fixed one.
std::uint64_t Seed();

/// `ORV_MUTATIONS`, or `ciCount`.
int MutationCount(int ciCount);

/// The same numbers for the same seed, on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    /// From 0 up to but not including `end`; 0 when `end` is not above 0.
    std::size_t Below(std::size_t end) { return end == 0 ? 0 : engine() % end; }
    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }

private:
    std::mt19937_64 engine;
};

/// "seed 7, case 12": what `ORV_FAULT_SEED` and a filter need to replay one case.
std::string CaseName(std::uint64_t seed, int index);

} // namespace Tests::Faults
