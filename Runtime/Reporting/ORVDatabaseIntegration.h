#pragma once

#include "Engine/Scene/Singleton.h"
#include "Runtime/Reporting/ORVDatabaseConfig.h"

namespace ORV {

class ORVDatabaseClient;
class ORVReporter;
class ORVUsernameManager;
struct SessionReport;

/// Uploads each report that the reporter generates, under the PIN of the student who was current then.
/// One that cannot go out for want of a sign-in gets its backup file, and is queued if that PIN is known, as far
/// as the configuration allows; the log says which.
class ORVDatabaseIntegration final : public Engine::Singleton<ORVDatabaseIntegration> {
public:
    std::shared_ptr<ORVDatabaseConfig> databaseConfig;
    bool autoSubmitOnSessionEnd = true;
    bool enableLogging = true;

    std::vector<std::string> excluded_pins{"6037"};

    /// Works whether or not reports are submitted automatically.
    void SubmitCurrentSessionReport();

    /// Logs whether the client is signed in, and lets it try again if it is not.
    void TestConnection();
    bool IsConnected() const;
    int GetQueuedSubmissionCount() const;

    static void Describe(Engine::Type<ORVDatabaseIntegration>& type);

private:
    void OnStart() override;
    void OnSessionReportGenerated(const std::shared_ptr<SessionReport>& report);

    Engine::Routine Upload(std::shared_ptr<const SessionReport> report);
    Engine::Routine WaitForSignIn();
    /// The PIN that the service gives `student`, which the student store keeps too; empty if none came.
    Engine::RoutineWithResult<std::string> FetchPIN(const std::string& student);
    /// What was done with a report while the client was signed out.
    struct BackedUpAndQueued {
        bool backedUp = false;
        bool queued = false;
    };

    BackedUpAndQueued Submit(const SessionReport& report, const std::string& student, const std::string& pin);
    std::string LocalPIN(const std::string& student) const;

    Engine::Logger Log() const { return {enableLogging, "[DatabaseIntegration] "}; }
    Engine::Logger Details() const { return {enableLogging, "  "}; }

    Engine::Ref<ORVReporter> reporter;
    Engine::Ref<ORVUsernameManager> usernameManager;
    Engine::Ref<ORVDatabaseClient> databaseClient;
};

} // namespace ORV
