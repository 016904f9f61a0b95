/*
 * Collects finished tasks into the record of the open experience, collects closed records into the
 * report of the current session, and announces and saves that report. A record enters the report
 * only when it closes, through CloseRecord. Listeners run in the middle of these methods and may
 * start an experience or end the session, so the methods hold their own shared pointers and check
 * the shared state again afterwards. Signing in starts a new report; ending the session generates
 * it a last time and moves it to the archive, which ManageMemory trims.
 */
#include "Runtime/Reporting/ORVReporter.h"

#include <filesystem>

#include "Engine/Services/Files.h"
#include "Engine/Types/Records.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/TaskTiming.h"

namespace ORV {

using namespace Engine;

namespace {

// Stands in for the username or session ID when there is no manager or session to ask.
constexpr const char* kUnknown = "Unknown";

std::shared_ptr<SessionReport> NewReport(const UserSession& session) {
    return std::make_shared<SessionReport>(
        SessionReport{session.username, session.sessionId, session.sessionStartTime});
}

// Used when tracking begins with nobody signed in. The ticks in the ID keep such reports, and the
// files named after them, apart.
std::shared_ptr<SessionReport> NewFallbackReport() {
    const DateTime now = DateTime::Now();
    return std::make_shared<SessionReport>(SessionReport{kUnknown, Format("fallback_{0}", now.Ticks()), now});
}

} // namespace

// Only one experience is open at a time, so one still open is first closed as incomplete, with its
// events and, if set, a report. Until OnStart has set orvManager, the new record carries "Unknown"
// as username and session ID.
void ORVReporter::StartExperienceTracking(const std::string& experienceId, const std::string& experienceName) {
    EnsureCurrentSession();
    if (HasOpenRecord()) CompleteExperienceTracking(false);

    // One that a listener has just opened is kept, but not announced: the listener would open yet another.
    if (HasOpenRecord()) CloseRecord(std::exchange(currentExperienceData, nullptr), false);

    currentExperienceData = std::make_shared<ExperiencePerformanceData>(
        ExperiencePerformanceData{.experienceId = experienceId,
                                  .experienceName = experienceName,
                                  .username = orvManager ? orvManager->GetUsername() : kUnknown,
                                  .sessionId = orvManager ? orvManager->GetSessionId() : kUnknown,
                                  .experienceStartTime = DateTime::Now()});
    Log().Info("Started tracking experience: {0} ({1})", experienceName, experienceId);
}

// A task for another experience than the open one switches to it through StartExperienceTracking,
// which closes the open one as incomplete. Callers therefore need not start an experience
// themselves, but mixing tasks of two experiences splits them into many short records.
void ORVReporter::RecordTaskPerformance(const std::optional<TaskTiming>& taskTiming, const std::string& experienceId,
                                        const std::string& experienceName) {
    if (!taskTiming) return Log().Warning("ORVReporter: Cannot record null task timing data");
    if (!currentExperienceData || currentExperienceData->experienceId != experienceId)
        StartExperienceTracking(experienceId, experienceName);

    // The timing gives only a duration, so the task is taken to end now: one of 12.5 seconds is
    // recorded as having started 12.5 seconds ago.
    const DateTime now = DateTime::Now();
    const auto task = std::make_shared<TaskPerformanceData>(
        TaskPerformanceData{.taskId = taskTiming->taskId,
                            .taskName = taskTiming->taskName,
                            .experienceId = experienceId,
                            .experienceName = experienceName,
                            .taskStartTime = now.AddSeconds(-taskTiming->duration),
                            .taskEndTime = now,
                            .wasSuccessful = taskTiming->wasSuccessful,
                            .durationSeconds = taskTiming->duration,
                            .attemptCount = taskTiming->attemptCount,
                            .failureReason = taskTiming->failureReason,
                            .metrics = taskTiming->metrics});
    currentExperienceData->taskPerformances.push_back(task);
    onTaskPerformanceRecorded.Raise(task);
    Log().Info("Task recorded: {0} - {1} ({2:F2}s, {3} attempts)", task->taskName,
               task->wasSuccessful ? "SUCCESS" : "FAILED", task->durationSeconds, task->attemptCount);
}

// The record is closed and put in the report before listeners hear of it, so they see its final
// figures. A report follows for a completed experience, and for an incomplete one unless it is a
// course.
void ORVReporter::CompleteExperienceTracking(bool wasCompleted, std::string_view /*completionReason*/) {
    if (!HasOpenRecord()) return Log().Warning("ORVReporter: No current experience to complete");
    // A copy of the pointer, because a listener may replace currentExperienceData while the rest
    // of this method still needs the record.
    const auto record = currentExperienceData;
    // Marks the record as being closed while its listeners run. The earlier value is restored at
    // the end, since a listener may complete another experience and so enter this method again.
    const auto outerClosing = std::exchange(closingRecord, record);
    CloseRecord(record, wasCompleted);
    onExperienceCompleted.Raise(record);
    Log().Info("Experience {0}: {1} ({2:F2}s, {3} tasks)", wasCompleted ? "COMPLETED" : "INCOMPLETE",
               record->experienceName, record->totalDurationSeconds, record->taskPerformances.size());
    // A course's record closed by its first module's has nothing of its own to announce.
    if (autoGenerateReports && (wasCompleted || !record->isCourse)) GenerateCurrentSessionReport();

    // Only now is it no longer open. One that a listener has opened meanwhile stays open.
    closingRecord = outerClosing;
    if (currentExperienceData == record) currentExperienceData = nullptr;
}

// Turns an incomplete record into a completed one, with now as its end. It applies only to records
// in the current report; one that is still open or already archived is left alone. The file is
// written again, but no report event is raised.
void ORVReporter::MarkClosedExperienceCompleted(const std::shared_ptr<ExperiencePerformanceData>& record) {
    if (!currentSessionReport || !Contains(currentSessionReport->experiencePerformances, record)) return;
    record->Close(DateTime::Now(), true);
    if (saveReportsToFile) SaveReportToFile(*currentSessionReport);
}

// Can run many times in one session, each time with the whole report so far: three completed
// experiences give reports with one, two and three records. The end time moves along with each
// call. Listeners are told before the file is written, so the file includes what they change in
// the report.
std::shared_ptr<SessionReport> ORVReporter::GenerateCurrentSessionReport() {
    EnsureCurrentSession();
    auto report = currentSessionReport; // A listener may end the session.
    report->sessionEndTime = DateTime::Now();
    onSessionReportGenerated.Raise(report);
    if (saveReportsToFile) SaveReportToFile(*report);
    Log().Info("Generated session report for {0}: {1} experiences completed", report->username,
               report->experiencePerformances.size());
    return report;
}

// Finds closed records of the current session only, not the open one. If an experience was done
// twice, the earlier record is returned.
std::shared_ptr<ExperiencePerformanceData> ORVReporter::GetExperiencePerformance(std::string_view experienceId) const {
    if (!currentSessionReport) return nullptr;
    const auto& records = currentSessionReport->experiencePerformances;
    const auto found = std::ranges::find(records, experienceId, &ExperiencePerformanceData::experienceId);
    return found == records.end() ? nullptr : *found;
}

void ORVReporter::OnMissing() { LogWarning("No ORVReporter found in scene. Creating one automatically."); }

void ORVReporter::Describe(Type<ORVReporter>& type) {
    type.Group("Reporting Settings");
    type.Field("autoGenerateReports", &ORVReporter::autoGenerateReports)
        .Tooltip("Generate the session report whenever an experience ends");
    type.Field("logPerformanceEvents", &ORVReporter::logPerformanceEvents);
    type.Field("saveReportsToFile", &ORVReporter::saveReportsToFile);
    type.Field("reportDirectory", &ORVReporter::reportDirectory).Tooltip("A folder below the data folder");

    type.Group("Data Retention");
    type.Field("maxSessionsInMemory", &ORVReporter::maxSessionsInMemory).Tooltip("How many archived reports are kept");
    type.Field("clearDataOnNewSession", &ORVReporter::clearDataOnNewSession)
        .Tooltip("At a new sign-in, archive the current report instead of dropping it");

    type.Group("Events");
    type.Field("onTaskPerformanceRecorded", &ORVReporter::onTaskPerformanceRecorded);
    type.Field("onExperienceCompleted", &ORVReporter::onExperienceCompleted);
    type.Field("onSessionReportGenerated", &ORVReporter::onSessionReportGenerated);
    type.Field("onReportSavedToFile", &ORVReporter::onReportSavedToFile);

    type.Operation("StartExperienceTracking", &ORVReporter::StartExperienceTracking);
    type.Operation("RecordTaskPerformance", &ORVReporter::RecordTaskPerformance);
    type.Operation("CompleteExperienceTracking", &ORVReporter::CompleteExperienceTracking).Defaults("");
    type.Operation("GenerateCurrentSessionReport", &ORVReporter::GenerateCurrentSessionReport);
    type.Operation("GetOpenExperience", &ORVReporter::GetOpenExperience);
    type.Operation("GetCurrentSessionReport", &ORVReporter::GetCurrentSessionReport);
    type.Operation("GetCompletedSessionReports", &ORVReporter::GetCompletedSessionReports);
    type.Operation("GetExperiencePerformance", &ORVReporter::GetExperiencePerformance);
}

void ORVReporter::OnStart() {
    orvManager = &ORVManager::Instance();
    orvManager->onUserAuthenticated.Add(this, &ORVReporter::OnUserAuthenticated);
    orvManager->onSessionEnded.Add(this, &ORVReporter::OnSessionEnded);
    if (saveReportsToFile) CreateReportsDirectory();
}

// The old report is archived or dropped without being generated again. A fallback report is
// replaced in the same way, not renamed to the new user.
void ORVReporter::OnUserAuthenticated(const std::shared_ptr<UserSession>& session) {
    if (clearDataOnNewSession && currentSessionReport) ArchiveCurrentReport();
    currentSessionReport = NewReport(*session);
    Log().Info("Started tracking session for user: {0}", session->username);
}

void ORVReporter::OnSessionEnded() {
    if (!currentSessionReport) return;
    if (HasOpenRecord()) CompleteExperienceTracking(false);
    // The comparison sees currentSessionReport as the listeners left it. If one of them has ended
    // the session already, the pointer is null or another report, and archiving is skipped;
    // ArchiveCurrentReport needs a report to work on.
    if (GenerateCurrentSessionReport() == currentSessionReport) ArchiveCurrentReport();
}

// After this, currentSessionReport is not null. An existing report is kept, even a fallback one.
void ORVReporter::EnsureCurrentSession() {
    if (currentSessionReport) return;
    const auto session = orvManager ? orvManager->GetCurrentSession() : nullptr;
    currentSessionReport = session ? NewReport(*session) : NewFallbackReport();
}

// The record joins the report that is current when it closes, not when it was opened; a listener
// may have ended the session in between, hence the check. Call it once per record, or the report
// lists the record twice.
void ORVReporter::CloseRecord(const std::shared_ptr<ExperiencePerformanceData>& record, bool wasCompleted) {
    EnsureCurrentSession();
    record->Close(DateTime::Now(), wasCompleted);
    currentSessionReport->experiencePerformances.push_back(record);
}

void ORVReporter::ArchiveCurrentReport() {
    currentSessionReport->sessionEndTime = DateTime::Now();
    // Empties currentSessionReport in the same step, so the next activity begins a new report
    // instead of adding to the archived one.
    completedSessions.push_back(std::exchange(currentSessionReport, nullptr));
    ManageMemory();
}

// New reports are added at the back, so the oldest go first: with 12 archived and a limit of 10,
// the first two are removed. A negative limit counts as zero, which keeps none.
void ORVReporter::ManageMemory() {
    const int surplus = CountOf(completedSessions) - std::max(maxSessionsInMemory, 0);
    if (surplus <= 0) return;
    completedSessions.erase(completedSessions.begin(), completedSessions.begin() + surplus);
    Log().Info("Removed {0} old sessions from memory", surplus);
}

// A file error is logged and goes no further, so tracking carries on without the folder.
void ORVReporter::CreateReportsDirectory() const {
    try {
        const Files& files = Use<Files>();
        if (files.HasFolder(reportDirectory)) return;
        files.CreateFolder(reportDirectory);
        Log().Info("Created reports directory: {0}", files.FullPath(reportDirectory));
    } catch (const FileError& error) {
        Log().Error("Failed to create reports directory: {0}", error.what());
    }
}

// The name comes from the session ID, so every save of one session goes to the same path;
// "fallback_5" gives "fallback_5_report.json". The saved event is raised only once the write has
// succeeded, and a failure is logged without disturbing the caller.
void ORVReporter::SaveReportToFile(const SessionReport& report) const {
    try {
        const Files& files = Use<Files>();
        const std::string path =
            files.FullPath(std::filesystem::path(reportDirectory) / (report.sessionId + "_report.json"));
        files.Write(path, ToJson(report));
        onReportSavedToFile.Raise(path);
        Log().Info("Report saved to: {0}", path);
    } catch (const FileError& error) {
        Log().Error("Failed to save report to file: {0}", error.what());
    }
}

} // namespace ORV
