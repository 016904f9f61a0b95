#pragma once

#include <chrono>
#include <cstddef>

// What one client may take of the service, so that slow or large requests cannot starve the others.
namespace Records {

/// Connections served at once; more wait their turn.
constexpr std::size_t kWorkers = 8;

/// The most that one request may last, from its first byte to its answer, however busy its client keeps it.
constexpr std::chrono::seconds kLongestRequest{10};

/// The largest body of a request, in bytes: a hundred times a long lesson's record.
constexpr std::size_t kLargestRequest = 1 << 20;

} // namespace Records
