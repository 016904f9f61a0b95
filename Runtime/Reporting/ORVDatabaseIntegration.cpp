#include "Runtime/Reporting/ORVDatabaseIntegration.h"

#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Reporting/TaskSequenceTransformer.h"
#include "Runtime/Session/ORVUsernameManager.h"

namespace ORV {

using namespace Engine;
using TaskSequenceTransformer::TransformSessionReport;

namespace {

constexpr float kSignInPoll = 0.5f;
constexpr int kMostSignInPolls = 20;
constexpr const char* kNoClient = "Database client not found!";

/// What became of a report whose wait for the sign-in has run out.
const char* FateWithoutSignIn(bool backedUp, bool queued, bool hasPIN) {
    if (queued)
        return backedUp ? "The report is backed up and queued until the sign-in succeeds."
                        : "The report is queued until the sign-in succeeds.";
    if (!backedUp) return "Cannot submit report.";
    return hasPIN ? "The report is only backed up." : "Without a PIN the report is only backed up.";
}

} // namespace

void ORVDatabaseIntegration::SubmitCurrentSessionReport() {
    if (!reporter) return;
    if (const auto report = reporter->GetCurrentSessionReport()) StartRoutine(Upload(report));
    else Log().Warning("No current session report to submit");
}

void ORVDatabaseIntegration::TestConnection() {
    if (!databaseClient) return Log().Error(kNoClient);
    if (IsConnected()) return Log().Always().Info("✅ Database client is authenticated");
    Log().Always().Info("⚠️ Database client not authenticated. Attempting login...");
    databaseClient->RetryAuthentication();
}

bool ORVDatabaseIntegration::IsConnected() const { return databaseClient && databaseClient->isAuthenticated; }

int ORVDatabaseIntegration::GetQueuedSubmissionCount() const {
    return databaseClient ? databaseClient->GetQueuedSubmissionCount() : 0;
}

void ORVDatabaseIntegration::Describe(Type<ORVDatabaseIntegration>& type) {
    type.Group("Configuration");
    type.Field("databaseConfig", &ORVDatabaseIntegration::databaseConfig).Tooltip("Database configuration asset");
    type.Field("autoSubmitOnSessionEnd", &ORVDatabaseIntegration::autoSubmitOnSessionEnd)
        .Tooltip("Automatically submit reports when sessions complete");
    type.Field("enableLogging", &ORVDatabaseIntegration::enableLogging).Tooltip("Enable detailed logging");

    type.Group("Test / Debug");
    type.Field("excluded_pins", &ORVDatabaseIntegration::excluded_pins)
        .Tooltip("PINs in this list will NOT submit reports to the database. Use for test accounts.");

    type.Operation("SubmitCurrentSessionReport", &ORVDatabaseIntegration::SubmitCurrentSessionReport);
    type.Operation("TestConnection", &ORVDatabaseIntegration::TestConnection);
    type.Operation("IsConnected", &ORVDatabaseIntegration::IsConnected);
    type.Operation("GetQueuedSubmissionCount", &ORVDatabaseIntegration::GetQueuedSubmissionCount);
}

void ORVDatabaseIntegration::OnStart() {
    reporter = &ORVReporter::Instance();
    usernameManager = &ORVUsernameManager::Instance();
    databaseClient = &ORVDatabaseClient::Instance();
    databaseClient->LendConfiguration(databaseConfig);
    Log().Info("Initialized");
    if (autoSubmitOnSessionEnd)
        reporter->onSessionReportGenerated.Add(this, &ORVDatabaseIntegration::OnSessionReportGenerated);
}

void ORVDatabaseIntegration::OnSessionReportGenerated(const std::shared_ptr<SessionReport>& report) {
    if (!autoSubmitOnSessionEnd) return Log().Info("Auto-submit disabled, skipping database submission");
    Log().Info("Session report generated for {0}", report->username);
    Details().Info("Experiences: {0}", report->experiencePerformances.size());
    Details().Info("Duration: {0:F1}s", report->GetTotalDuration());
    StartRoutine(Upload(report));
}

Routine ORVDatabaseIntegration::Upload(std::shared_ptr<const SessionReport> report) {
    // Both are read before any wait, during which the next student may sign in.
    const std::string student = usernameManager ? usernameManager->GetStudentName() : report->username;
    Log().Info("Submitting for student: {0}", student);
    std::string pin = LocalPIN(student);

    bool timedOut = false;
    if (!IsConnected()) {
        co_await WaitForSignIn();
        if (pin.empty()) pin = LocalPIN(student);
        timedOut = !IsConnected();
    }
    if (!pin.empty()) Log().Info("Using cached PIN");
    else if (IsConnected()) pin = co_await FetchPIN(student);

    BackedUpAndQueued kept;
    if (!databaseClient) Log().Error(kNoClient);
    else if (pin.empty()) kept.backedUp = databaseClient->SaveLocalBackup(TransformSessionReport(*report));
    else kept = Submit(*report, student, pin);
    // Said after the backup and the submission, so that it tells what they did.
    if (timedOut)
        Log().Error("Authentication timeout. {0}", FateWithoutSignIn(kept.backedUp, kept.queued, !pin.empty()));
}

Routine ORVDatabaseIntegration::WaitForSignIn() {
    Log().Info("Not authenticated, waiting for authentication...");
    for (int polls = 0; polls < kMostSignInPolls && !IsConnected(); ++polls) co_await Seconds(kSignInPoll);
}

RoutineWithResult<std::string> ORVDatabaseIntegration::FetchPIN(const std::string& student) {
    Log().Info("Fetching PIN from API for {0}...", student);
    const auto keep = [this, student](bool success, const std::string& pin, const std::string& error) {
        if (!success) return Log().Error("Failed to get PIN from API: {0}", error);
        if (usernameManager) usernameManager->SetPINForStudent(student, pin);
    };
    return databaseClient->FetchPIN(student, {this, keep});
}

ORVDatabaseIntegration::BackedUpAndQueued
ORVDatabaseIntegration::Submit(const SessionReport& report, const std::string& student, const std::string& pin) {
    Log().Info("Using PIN for student: {0}", student);
    if (Contains(excluded_pins, pin)) {
        Log().Always().Info("⏭️ PIN is in the excluded list — skipping database submission for {0}", student);
        return {};
    }

    TaskSequenceData record = TransformSessionReport(report);
    Log().Info("Transformed report:");
    Details().Info("Sequence: {0}", record.sequenceInfo.name);
    Details().Info("Tasks: {0}", record.tasks.size());
    Details().Info("Total Attempts: {0}", record.sequenceMetrics.totalAttempts);
    Details().Info("Status: {0}", record.sequenceMetrics.completionStatus);

    // The client writes a backup only when it tries to upload, and signed out it may never try.
    const bool signedOut = !IsConnected();
    BackedUpAndQueued kept;
    if (signedOut) kept.backedUp = databaseClient->SaveLocalBackup(record);

    const auto logOutcome = [this, student](bool success, const std::string& message) {
        if (success) Log().Info("✅ Successfully submitted report for {0}", student);
        else Log().Error("❌ Failed to submit report: {0}", message);
    };
    // Signed out, a record that the client takes waits in its queue.
    kept.queued = databaseClient->SubmitTaskSequence(std::move(record), pin, {this, logOutcome}) && signedOut;
    return kept;
}

std::string ORVDatabaseIntegration::LocalPIN(const std::string& student) const {
    return usernameManager ? usernameManager->GetOrCreatePINForStudent(student) : "";
}

} // namespace ORV
