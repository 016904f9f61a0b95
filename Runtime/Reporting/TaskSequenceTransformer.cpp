#include "Runtime/Reporting/TaskSequenceTransformer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"
#include "Engine/Scene/World.h"

namespace ORV::TaskSequenceTransformer {

using namespace Engine;

namespace {

/// A time that was never set has no offset from UTC.
std::string TimeStamp(DateTime time) {
    const std::string stamp = time.ToIso();
    return time == DateTime() ? stamp.substr(0, stamp.rfind('+')) : stamp;
}

bool Mentions(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

std::string GenerateSequenceName(const SessionReport& report) {
    std::vector<std::string> names;
    for (const auto& experience : report.experiencePerformances) names.push_back(experience->experienceName);
    return names.empty() ? "Session " + report.sessionId : Join(names, " + ");
}

std::string GenerateSequenceDescription(const SessionReport& report) {
    return Format("VR training session with {0} experience(s) and {1} task(s). Started: {2:g}",
                  report.experiencePerformances.size(), report.AllTasks().size(), report.sessionStartTime);
}

// The mode and the task type differ in their words and in their regard for case; the service expects both so.

std::string DetermineMode(const SessionReport& report) {
    const auto first = EntryAt(report.experiencePerformances, 0);
    const std::string name = first ? ToLower(first->experienceName) : "";
    if (Mentions(name, {"assessment", "evaluation"})) return "Evaluation";
    return Mentions(name, {"explore", "sandbox"}) ? "Explore" : "Guided";
}

std::string DetermineTaskType(std::string_view experienceName) {
    if (Mentions(experienceName, {"Assessment", "Evaluation"})) return "Assessment";
    if (Mentions(experienceName, {"Guided"})) return "Guided";
    return Mentions(experienceName, {"Explore", "Sandbox"}) ? "Exploration" : "Training";
}

std::string DetermineCompletionStatus(const SessionReport& report) {
    const auto counted = [](const auto& experience) { return experience->isCourse || experience->wasCompleted; };
    if (std::ranges::all_of(report.experiencePerformances, counted)) return "Completed";
    return std::ranges::any_of(report.AllTasks(), &TaskPerformanceData::wasSuccessful) ? "Failed" : "Abandoned";
}

TaskMetrics BuildTaskMetrics(const TaskPerformanceData& task) {
    const auto metric = [&](std::string_view name) { return task.metrics.Get(name); };
    return {.accuracy = metric("accuracy"),
            .completionPercentage = task.wasSuccessful ? 100 : metric("completionPercentage"),
            .totalErrors = RoundToInt(std::trunc(metric("totalErrors"))),
            .assistanceRequired = metric("assistanceRequired") > 0};
}

/// Attempts are not timed one by one: each spans the whole task, and has an equal share of its duration.
std::vector<TaskAttempt> CreateAttempts(const TaskPerformanceData& task) {
    const int count = std::max(task.attemptCount, 1);
    TaskAttempt attempt{.attemptNumber = std::max(count - kMostListedAttempts, 0),
                        .startTime = TimeStamp(task.taskStartTime),
                        .endTime = TimeStamp(task.taskEndTime),
                        .duration = task.durationSeconds / static_cast<float>(count),
                        .result = "Failure"};
    std::vector<TaskAttempt> attempts;
    while (attempt.attemptNumber < count) {
        ++attempt.attemptNumber;
        attempts.push_back(attempt);
    }
    if (task.wasSuccessful) attempts.back().result = "Success";
    else attempts.back().failureReason = task.failureReason;
    return attempts;
}

TaskData TransformTaskPerformance(const TaskPerformanceData& task, std::string_view experienceName) {
    return {.taskId = task.taskId,
            .taskName = task.taskName,
            .taskType = DetermineTaskType(experienceName),
            .startTime = TimeStamp(task.taskStartTime),
            .completionTime = TimeStamp(task.taskEndTime),
            .duration = task.durationSeconds,
            .status = task.wasSuccessful ? "Completed" : "Failed",
            .metrics = BuildTaskMetrics(task),
            .attempts = CreateAttempts(task)};
}

} // namespace

TaskSequenceData TransformSessionReport(const SessionReport& report) {
    TaskSequenceData record{.sessionId = report.sessionId, .userId = report.username};
    record.sequenceInfo = {.name = GenerateSequenceName(report),
                           .description = GenerateSequenceDescription(report),
                           .timestamp = TimeStamp(report.sessionStartTime),
                           .mode = DetermineMode(report)};
    record.sequenceMetrics = {.totalDuration = static_cast<float>(report.GetTotalDuration()),
                              .startTime = TimeStamp(report.sessionStartTime),
                              .endTime = TimeStamp(report.sessionEndTime),
                              .completionStatus = DetermineCompletionStatus(report),
                              .totalAttempts = report.GetTotalAttempts()};
    record.environmentInfo = {
        .platform = std::string(Application::kPlatform), .deviceType = "Mobile", .version = Application::Version()};
    for (const auto& experience : report.experiencePerformances) {
        for (const auto& task : experience->taskPerformances)
            record.tasks.push_back(TransformTaskPerformance(*task, experience->experienceName));
    }
    return record;
}

} // namespace ORV::TaskSequenceTransformer
