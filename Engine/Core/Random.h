#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Ambient.h"

namespace Engine {

/// A world's random numbers: the same seed gives the same run. Not for secrets.
class RandomSource : public Ambient<RandomSource> {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    static std::uint64_t FreshSeed();

    std::uint64_t Next();

private:
    std::uint64_t state;
};

namespace Random {

/// From `low` up to but not including `end`; `low` when there is no such number.
int Int(int low, int end);

/// From `low` to `high`, both included.
float Float(float low, float high);

/// 36 lower-case characters in groups of 8-4-4-4-12.
std::string Guid();

} // namespace Random
} // namespace Engine
