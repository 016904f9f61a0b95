#pragma once

#include "Runtime/Reporting/SessionReport.h"
#include "Runtime/Reporting/TaskSequenceData.h"

namespace ORV::TaskSequenceTransformer {

/// A task lists no more attempts than this, its last ones. The record's total still counts them all.
inline constexpr int kMostListedAttempts = 10'000;

/// The report as the learning-records service takes it.
TaskSequenceData TransformSessionReport(const SessionReport& report);

} // namespace ORV::TaskSequenceTransformer
