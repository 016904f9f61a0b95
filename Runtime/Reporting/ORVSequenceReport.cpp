#include "Runtime/Reporting/ORVSequenceReport.h"

#include <chrono>

#include "Engine/Core/Text.h"
#include "Engine/Services/Files.h"
#include "Runtime/Reporting/SequenceCompletionData.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

using namespace Engine;

namespace {

using TimeSpan = std::chrono::hh_mm_ss<std::chrono::milliseconds>;

TimeSpan SpanOf(float seconds) { return TimeSpan(std::chrono::milliseconds(RoundToInt(seconds * 1000))); }

std::string FormatWithoutHours(const TimeSpan& span) {
    return Format("{0:00}:{1:00}.{2:000}", span.minutes().count(), span.seconds().count(), span.subseconds().count());
}

std::string FormatTimeSpan(const TimeSpan& span) {
    if (span.hours().count() == 0) return FormatWithoutHours(span);
    return Format("{0:00}:{1:00}:{2:00}", span.hours().count(), span.minutes().count(), span.seconds().count());
}

const char* Verdict(bool wasSuccessful) { return wasSuccessful ? "SUCCESS" : "FAILED"; }

std::string FormatTaskTiming(const TaskTiming& task) {
    const bool showsReason = !task.wasSuccessful && !task.failureReason.empty();
    return Format("{0}: {1}{2} - {3:F2}s ({4} attempts)", task.taskName, Verdict(task.wasSuccessful),
                  showsReason ? " (" + task.failureReason + ")" : "", task.duration, task.attemptCount);
}

} // namespace

void ORVSequenceReport::Describe(Type<ORVSequenceReport>& type) {
    type.Group("Report Settings");
    type.Field("generateReportOnComplete", &ORVSequenceReport::generateReportOnComplete);
    type.Field("saveToFile", &ORVSequenceReport::saveToFile);
    type.Field("reportFilePrefix", &ORVSequenceReport::reportFilePrefix);

    type.Group("UI References");
    type.Field("currentTimeDisplay", &ORVSequenceReport::currentTimeDisplay).Tooltip("Shows the elapsed time");
    type.Field("reportDisplay", &ORVSequenceReport::reportDisplay).Tooltip("Shows the tasks, then the report");
}

void ORVSequenceReport::OnStart() {
    sequenceManager = GetComponent<ORVSequenceManager>();
    if (!sequenceManager) return LogError("ORVSequenceReport: No ORVSequenceManager found on {0}", Name());
    sequenceManager->onSequenceCompleted.Add(this, &ORVSequenceReport::OnSequenceCompleted);
    sequenceManager->onTaskCompleted.Add(this, &ORVSequenceReport::OnTaskCompleted);
    sequenceManager->onSequenceStarted.Add(this, &ORVSequenceReport::OnSequenceStarted);

    // The manager may have started first.
    if (!sequenceManager->IsSequenceActive()) return;
    OnSequenceStarted();
    for (const TaskTiming& task : sequenceManager->CompletedTasks()) AddLine(FormatTaskTiming(task));
}

void ORVSequenceReport::OnUpdate() {
    if (currentTimeDisplay && sequenceManager && sequenceManager->IsSequenceActive())
        currentTimeDisplay->text = "Elapsed Time: " + FormatWithoutHours(SpanOf(ElapsedTime()));
}

void ORVSequenceReport::OnSequenceStarted() {
    reportBuilder.clear();
    ShowText(reportDisplay, "Sequence started...");
}

void ORVSequenceReport::OnTaskCompleted(const TaskCompletionData& completion) {
    AddLine(FormatTaskTiming({.taskId = completion.taskId,
                              .taskName = GetTaskName(completion.taskId),
                              .duration = completion.completionTime,
                              .wasSuccessful = IsSuccessful(completion.completionState),
                              .failureReason = completion.failureReason,
                              .attemptCount = completion.attemptCount}));
}

void ORVSequenceReport::OnSequenceCompleted() {
    const ORVManager& hub = ORVManager::Instance();
    const DateTime now = DateTime::Now();
    GenerateReport({.experienceId = sequenceManager->experienceId,
                    .experienceName = sequenceManager->experienceName,
                    .username = hub.GetUsername(),
                    .sessionId = hub.GetSessionId(),
                    .startTime = now.AddSeconds(-ElapsedTime()),
                    .completionTime = now,
                    .wasSuccessful = !sequenceManager->HasCriticalFailure(),
                    .completedTasks = sequenceManager->CompletedTasks()});
}

void ORVSequenceReport::GenerateReport(const SequenceCompletionData& run) {
    if (!generateReportOnComplete) return;
    reportBuilder.clear();
    AddLine("=== Sequence Completion Report ===");
    AddLine("Experience: " + run.experienceName);
    AddLine("User: " + run.username);
    AddLine(Format("Date: {0}", DateTime::Now()));
    AddLine("");
    AddLine("Total Sequence Duration: " + FormatTimeSpan(SpanOf(run.GetTotalDuration())));
    AddLine(Format("Result: {0}", Verdict(run.wasSuccessful)));
    AddLine("");
    AddLine("=== Task Performance ===");
    for (const TaskTiming& task : run.completedTasks) AddLine(FormatTaskTiming(task));
    if (run.completedTasks.empty()) AddLine("No task data available");

    if (saveToFile) SaveReportToFile();
    LogInfo("Sequence report generated");
}

void ORVSequenceReport::SaveReportToFile() const {
    try {
        const std::string name = Format("{0}_{1:yyyyMMdd_HHmmss}.txt", reportFilePrefix, DateTime::Now());
        LogInfo("Report saved to: {0}", Use<Files>().WriteNew(name, reportBuilder));
    } catch (const FileError& error) {
        LogError("Failed to save report: {0}", error.what());
    }
}

void ORVSequenceReport::AddLine(const std::string& line) {
    reportBuilder += EscapeControls(line) + "\n";
    ShowText(reportDisplay, reportBuilder);
}

std::string ORVSequenceReport::GetTaskName(const std::string& taskId) const {
    const std::vector<TaskTiming>& tasks = sequenceManager->CompletedTasks();
    const auto first = std::ranges::find(tasks, taskId, &TaskTiming::taskId);
    return first == tasks.end() || first->taskName.empty() ? taskId : first->taskName;
}

float ORVSequenceReport::ElapsedTime() const { return Time::Now() - sequenceManager->RunStartTime(); }

} // namespace ORV
