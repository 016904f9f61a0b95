/*
 * Turns a stream of 64-bit draws into ints, floats and identifiers. Each helper draws through
 * NextBits, which steps the current RandomSource, so a run repeats only if the draws keep their
 * order. With no current source, each draw is a fresh seed from the system and does not repeat.
 */
#include "Engine/Core/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace Engine {
namespace {

std::uint64_t NextBits() { return RandomSource::Exists() ? RandomSource::Current().Next() : RandomSource::FreshSeed(); }

} // namespace

std::uint64_t RandomSource::FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

// SplitMix64. The standard distributions differ between libraries, and runs must repeat everywhere.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Int(int low, int end) {
    if (end <= low) return low;
    // Widened first, since the span from the lowest int to the highest overflows an int. From -2
    // to 3 the count is 5, and remainders 0 to 4 give -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Float(float low, float high) {
    // Twenty-four one bits serve as both mask and divisor. A float holds this number exactly, so
    // the quotient reaches 0 and 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(NextBits() & kSteps) / kSteps);
}

std::string Random::Guid() {
    const std::uint64_t high = NextBits();
    const std::uint64_t low = NextBits();
    // The literal 4 is the version digit. The top 14 bits of low under 0x8000 make the fourth
    // group begin with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

} // namespace Engine
