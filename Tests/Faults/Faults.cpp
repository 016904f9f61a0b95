/*
 * Reads the settings of the fault tests from the environment and falls back to a default where a
 * variable is unset.
 */
#include "Tests/Faults/Faults.h"

#include <cstdlib>
#include <optional>

#include "Engine/Core/Format.h"
#include "Engine/Core/Text.h"

namespace Tests::Faults {
namespace {

constexpr int kSeed = 20250304;

std::optional<int> Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? Engine::ParseInt(text) : std::nullopt;
}

} // namespace

// The cast wraps a negative setting: -1 becomes 2^64 - 1, still a usable seed.
std::uint64_t Seed() { return static_cast<std::uint64_t>(Setting("ORV_FAULT_SEED").value_or(kSeed)); }

int MutationCount(int ciCount) { return static_cast<int>(Setting("ORV_MUTATIONS").value_or(ciCount)); }

std::string CaseName(std::uint64_t seed, int index) { return Engine::Format("seed {0}, case {1}", seed, index); }

} // namespace Tests::Faults
