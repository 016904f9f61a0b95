#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tests/Faults/Faults.h"

namespace Tests::Faults {

/// Simple byte- and token-level damage: flips, deletions, repeats, splices from other texts, cuts, numbers
/// swapped for huge, negative and not-a-number texts, and values of the wrong kind.
class Mutator {
public:
    /// `donors` give the pieces that splices take.
    Mutator(std::uint64_t seed, std::vector<std::string> donors) : dice(seed), donors(std::move(donors)) {}

    /// One to three changes. `how` says which, for a failure's message.
    std::string Mutate(std::string text, std::string& how);

    Dice dice;

private:
    std::string MutateOnce(std::string text, std::string& how);

    std::vector<std::string> donors;
};

} // namespace Tests::Faults
