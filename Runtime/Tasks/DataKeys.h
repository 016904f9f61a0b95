#pragma once

#include <string>
#include <string_view>

// The keys that more than one component uses.
namespace ORV::DataKeys {

// In a task's data.
inline constexpr std::string_view kSubmittedValue = "submitted_value";

// In a run's shared data.
inline constexpr std::string_view kCriticalFailure = "critical_failure";
inline constexpr std::string_view kCriticalFailureReason = "critical_failure_reason";
inline constexpr std::string_view kCriticalFailureTask = "critical_failure_task";
inline constexpr std::string_view kCriticalFailureMessage = "critical_failure_message";
inline constexpr std::string_view kCriticalFailureTime = "critical_failure_time";

/// Set by a completion tracker, and read by the prerequisite guards.
inline std::string CompletionFlag(const std::string& taskName) { return taskName + "_completed"; }

} // namespace ORV::DataKeys
