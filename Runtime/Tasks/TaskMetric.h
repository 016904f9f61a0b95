/*
 * Pairs a measured number with its target and judges it by absolute difference.
 */
#pragma once

#include <cmath>
#include <string>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/ORVConstants.h"

namespace ORV {

/// A value that a task measures.
struct TaskMetric {
    std::string metricName;
    float targetValue = 0;
    float currentValue = 0;
    float tolerance = ORVConstants::DEFAULT_VALUE_TOLERANCE;
    bool isRequired = false;

    TaskMetric() = default;
    TaskMetric(std::string name, float target, float tolerance, bool required)
        : metricName(std::move(name)), targetValue(target), tolerance(tolerance), isRequired(required) {}

    // Both edges count: a target of 10 with a tolerance of 2 accepts 8 to 12. A negative tolerance
    // accepts nothing.
    bool IsWithinTolerance() const { return std::abs(currentValue - targetValue) <= tolerance; }

    static void Describe(Engine::Type<TaskMetric>& type);
};

} // namespace ORV
