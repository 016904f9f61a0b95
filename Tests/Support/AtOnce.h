#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tests {

/// Runs `work` in `runs` processes of their own, forked from this one, that all start the moment a gate
/// opens, and gives each one's answer (a line without a line break) in the order they finished. A run that
/// dies or throws answers "failed: " and why.
std::vector<std::string> RunAtOnce(int runs, const std::function<std::string(int run)>& work);

} // namespace Tests
