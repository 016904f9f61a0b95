#pragma once

#include "Engine/Scene/Singleton.h"
#include "Runtime/Reporting/SessionReport.h"

namespace ORV {

class ORVManager;
struct TaskTiming;
struct UserSession;

/// Records what the student does: one report per session, and in it one record per experience, of which
/// at most one is open. The report is cumulative, and what is handed out here is the live thing.
class ORVReporter final : public Engine::Singleton<ORVReporter> {
public:
    bool autoGenerateReports = true;
    bool logPerformanceEvents = true;
    bool saveReportsToFile = true;
    std::string reportDirectory = "ORV_Reports";

    int maxSessionsInMemory = 10;
    bool clearDataOnNewSession = false;

    Engine::Event<std::shared_ptr<TaskPerformanceData>> onTaskPerformanceRecorded;
    Engine::Event<std::shared_ptr<ExperiencePerformanceData>> onExperienceCompleted;
    Engine::Event<std::shared_ptr<SessionReport>> onSessionReportGenerated;
    Engine::Event<std::string> onReportSavedToFile;

    /// A record that is still open is first closed as not completed.
    void StartExperienceTracking(const std::string& experienceId, const std::string& experienceName);

    /// Opens the experience's record if it is not the open one.
    void RecordTaskPerformance(const std::optional<TaskTiming>& taskTiming, const std::string& experienceId,
                               const std::string& experienceName);

    /// The reason is not kept. The record is still the open one while the listeners of this and of the
    /// report's generation hear of it, but it cannot be closed a second time. A course's record that closes
    /// as not completed generates no report.
    void CompleteExperienceTracking(bool wasCompleted, std::string_view completionReason = {});

    /// For a course, whose record its first module has closed: it now ends as completed, in the place it
    /// has, and the file says so; nothing is announced, since the modules' records have told it all. A
    /// record that is not in the current report is left alone.
    void MarkClosedExperienceCompleted(const std::shared_ptr<ExperiencePerformanceData>& record);

    /// Stamps the report's end, announces it and saves it.
    std::shared_ptr<SessionReport> GenerateCurrentSessionReport();

    std::shared_ptr<ExperiencePerformanceData> GetOpenExperience() const { return currentExperienceData; }
    std::shared_ptr<SessionReport> GetCurrentSessionReport() const { return currentSessionReport; }
    std::vector<std::shared_ptr<SessionReport>> GetCompletedSessionReports() const { return completedSessions; }

    /// The first closed record of that experience in the current report, or null.
    std::shared_ptr<ExperiencePerformanceData> GetExperiencePerformance(std::string_view experienceId) const;

    static void OnMissing();
    static void Describe(Engine::Type<ORVReporter>& type);

private:
    void OnSetUp() override { Log().Info("ORVReporter initialized"); }
    void OnDuplicate(Engine::Component&) override {
        Log().IfOn().Warning("Duplicate ORVReporter found. Destroying duplicate.");
    }
    void OnStart() override;

    void OnUserAuthenticated(const std::shared_ptr<UserSession>& session);
    void OnSessionEnded();

    void EnsureCurrentSession();
    bool HasOpenRecord() const { return currentExperienceData && currentExperienceData != closingRecord; }
    void CloseRecord(const std::shared_ptr<ExperiencePerformanceData>& record, bool wasCompleted);
    void ArchiveCurrentReport();
    void ManageMemory();

    void CreateReportsDirectory() const;

    /// Makes the folder if it is missing, so that saving switched on after the first frame loses nothing.
    void SaveReportToFile(const SessionReport& report) const;

    Engine::Logger Log() const { return {logPerformanceEvents}; }

    std::shared_ptr<SessionReport> currentSessionReport;
    std::shared_ptr<ExperiencePerformanceData> currentExperienceData;
    std::shared_ptr<ExperiencePerformanceData> closingRecord;      ///< While its closing is announced.
    std::vector<std::shared_ptr<SessionReport>> completedSessions; ///< Oldest first.
    Engine::Ref<ORVManager> orvManager;
};

} // namespace ORV
