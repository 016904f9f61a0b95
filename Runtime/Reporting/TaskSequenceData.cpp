#include "Runtime/Reporting/TaskSequenceData.h"

namespace ORV {

using namespace Engine;

void SequenceInfo::Describe(Type<SequenceInfo>& type) {
    type.Field("name", &SequenceInfo::name);
    type.Field("description", &SequenceInfo::description);
    type.Field("timestamp", &SequenceInfo::timestamp);
    type.Field("mode", &SequenceInfo::mode);
}

void SequenceMetrics::Describe(Type<SequenceMetrics>& type) {
    type.Field("totalDuration", &SequenceMetrics::totalDuration);
    type.Field("startTime", &SequenceMetrics::startTime);
    type.Field("endTime", &SequenceMetrics::endTime);
    type.Field("completionStatus", &SequenceMetrics::completionStatus);
    type.Field("totalAttempts", &SequenceMetrics::totalAttempts);
}

void EnvironmentInfo::Describe(Type<EnvironmentInfo>& type) {
    type.Field("platform", &EnvironmentInfo::platform);
    type.Field("deviceType", &EnvironmentInfo::deviceType);
    type.Field("version", &EnvironmentInfo::version);
}

void HintRecord::Describe(Type<HintRecord>& type) {
    type.Field("hintType", &HintRecord::hintType);
    type.Field("timestamp", &HintRecord::timestamp);
}

void TaskMetrics::Describe(Type<TaskMetrics>& type) {
    type.Field("accuracy", &TaskMetrics::accuracy);
    type.Field("completionPercentage", &TaskMetrics::completionPercentage);
    type.Field("totalErrors", &TaskMetrics::totalErrors);
    type.Field("assistanceRequired", &TaskMetrics::assistanceRequired);
    type.Field("hints", &TaskMetrics::hints);
}

void TaskAttempt::Describe(Type<TaskAttempt>& type) {
    type.Field("attemptNumber", &TaskAttempt::attemptNumber);
    type.Field("startTime", &TaskAttempt::startTime);
    type.Field("endTime", &TaskAttempt::endTime);
    type.Field("duration", &TaskAttempt::duration);
    type.Field("result", &TaskAttempt::result);
    type.Field("failureReason", &TaskAttempt::failureReason);
}

void PartPlacement::Describe(Type<PartPlacement>& type) {
    type.Field("partId", &PartPlacement::partId);
    type.Field("partName", &PartPlacement::partName);
    type.Field("correctPosition", &PartPlacement::correctPosition);
    type.Field("correctOrientation", &PartPlacement::correctOrientation);
    type.Field("placementTime", &PartPlacement::placementTime);
    type.Field("attemptCount", &PartPlacement::attemptCount);
    type.Field("validButIncorrectPlacements", &PartPlacement::validButIncorrectPlacements);
    type.Field("invalidPlacements", &PartPlacement::invalidPlacements);
}

void TaskData::Describe(Type<TaskData>& type) {
    type.Field("taskId", &TaskData::taskId);
    type.Field("taskName", &TaskData::taskName);
    type.Field("taskType", &TaskData::taskType);
    type.Field("startTime", &TaskData::startTime);
    type.Field("completionTime", &TaskData::completionTime);
    type.Field("duration", &TaskData::duration);
    type.Field("status", &TaskData::status);
    type.Field("metrics", &TaskData::metrics);
    type.Field("attempts", &TaskData::attempts);
    type.Field("partPlacements", &TaskData::partPlacements);
}

void TaskSequenceData::Describe(Type<TaskSequenceData>& type) {
    type.Field("sessionId", &TaskSequenceData::sessionId);
    type.Field("userId", &TaskSequenceData::userId);
    type.Field("sequenceInfo", &TaskSequenceData::sequenceInfo);
    type.Field("sequenceMetrics", &TaskSequenceData::sequenceMetrics);
    type.Field("environmentInfo", &TaskSequenceData::environmentInfo);
    type.Field("tasks", &TaskSequenceData::tasks);
}

} // namespace ORV
