/*
 * Registers a metric's fields under text names, with `IsWithinTolerance` as a property computed
 * from three of them and not stored.
 */
#include "Runtime/Tasks/TaskMetric.h"

namespace ORV {

void TaskMetric::Describe(Engine::Type<TaskMetric>& type) {
    type.Field("metricName", &TaskMetric::metricName);
    type.Field("targetValue", &TaskMetric::targetValue);
    type.Field("currentValue", &TaskMetric::currentValue);
    type.Field("tolerance", &TaskMetric::tolerance);
    type.Field("isRequired", &TaskMetric::isRequired);
    type.Property("IsWithinTolerance", &TaskMetric::IsWithinTolerance);
}

} // namespace ORV
