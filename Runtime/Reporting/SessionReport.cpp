#include "Runtime/Reporting/SessionReport.h"

#include <algorithm>
#include <limits>

namespace ORV {

using namespace Engine;

namespace {

float SuccessRate(const TaskPerformances& tasks) {
    if (tasks.empty()) return 0;
    const auto successes = std::ranges::count_if(tasks, &TaskPerformanceData::wasSuccessful);
    return static_cast<float>(successes) / static_cast<float>(tasks.size());
}

int TotalAttempts(const TaskPerformances& tasks) {
    using Limits = std::numeric_limits<int>;
    std::int64_t total = 0;
    for (const auto& task : tasks) total += task->attemptCount;
    return static_cast<int>(Clamp<std::int64_t>(total, Limits::min(), Limits::max()));
}

} // namespace

void TaskPerformanceData::Describe(Type<TaskPerformanceData>& type) {
    type.Field("taskId", &TaskPerformanceData::taskId);
    type.Field("taskName", &TaskPerformanceData::taskName);
    type.Field("experienceId", &TaskPerformanceData::experienceId);
    type.Field("experienceName", &TaskPerformanceData::experienceName);
    type.Field("taskStartTime", &TaskPerformanceData::taskStartTime);
    type.Field("taskEndTime", &TaskPerformanceData::taskEndTime);
    type.Field("wasSuccessful", &TaskPerformanceData::wasSuccessful);
    type.Field("durationSeconds", &TaskPerformanceData::durationSeconds);
    type.Field("attemptCount", &TaskPerformanceData::attemptCount);
    type.Field("failureReason", &TaskPerformanceData::failureReason);
    type.Field("metrics", &TaskPerformanceData::metrics);
}

void ExperiencePerformanceData::Close(DateTime endTime, bool completed) {
    experienceEndTime = endTime;
    totalDurationSeconds = static_cast<float>(endTime - experienceStartTime);
    wasCompleted = completed;
}

float ExperiencePerformanceData::GetSuccessRate() const { return SuccessRate(taskPerformances); }

int ExperiencePerformanceData::GetTotalAttempts() const { return TotalAttempts(taskPerformances); }

void ExperiencePerformanceData::Describe(Type<ExperiencePerformanceData>& type) {
    type.Field("experienceId", &ExperiencePerformanceData::experienceId);
    type.Field("experienceName", &ExperiencePerformanceData::experienceName);
    type.Field("username", &ExperiencePerformanceData::username);
    type.Field("sessionId", &ExperiencePerformanceData::sessionId);
    type.Field("experienceStartTime", &ExperiencePerformanceData::experienceStartTime);
    type.Field("experienceEndTime", &ExperiencePerformanceData::experienceEndTime);
    type.Field("wasCompleted", &ExperiencePerformanceData::wasCompleted);
    type.Field("totalDurationSeconds", &ExperiencePerformanceData::totalDurationSeconds);
    type.Field("taskPerformances", &ExperiencePerformanceData::taskPerformances);
}

TaskPerformances SessionReport::AllTasks() const {
    TaskPerformances tasks;
    for (const auto& experience : experiencePerformances)
        tasks.insert(tasks.end(), experience->taskPerformances.begin(), experience->taskPerformances.end());
    return tasks;
}

float SessionReport::GetOverallSuccessRate() const { return SuccessRate(AllTasks()); }

int SessionReport::GetTotalAttempts() const { return TotalAttempts(AllTasks()); }

void SessionReport::Describe(Type<SessionReport>& type) {
    type.Field("username", &SessionReport::username);
    type.Field("sessionId", &SessionReport::sessionId);
    type.Field("sessionStartTime", &SessionReport::sessionStartTime);
    type.Field("sessionEndTime", &SessionReport::sessionEndTime);
    type.Field("experiencePerformances", &SessionReport::experiencePerformances);
}

} // namespace ORV
