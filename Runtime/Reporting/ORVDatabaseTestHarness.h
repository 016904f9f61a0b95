#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Reporting/SessionReport.h"

namespace ORV {

class ORVDatabaseClient;

/// Lets a developer try the upload path step by step against the live service, with a made-up report
/// that never enters the reporter. Its steps make the test student the current one.
class ORVDatabaseTestHarness final : public Engine::Component {
public:
    std::string testStudentName = "Test Student";
    int testTaskCount = 5;
    bool includeFailures = true;

    std::string testExperienceId = "test_resin_mixing";
    std::string testExperienceName = "ResinMixing_Assessment"; ///< Not read.
    std::string testSessionId;                                 ///< Made from the time when left empty.

    bool verboseLogging = true; ///< Not read.

    // These do nothing on a component that has never been part of the running application.
    void TestConnection();
    void TestUsernameAndPIN();
    void GenerateTestReport() const;
    void TransformTestData() const;
    void SubmitTestReport();
    void FullIntegrationTest();
    void ResetTestState();

    /// A quarter of an hour with three experiences, different each time.
    SessionReport CreateTestSessionReport() const;

    /// Half a minute with one successful task.
    SessionReport CreateMinimalTestReport() const;

    static void Describe(Engine::Type<ORVDatabaseTestHarness>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    /// Logs why not.
    bool CanTest() const;
    bool IsSignedIn() const;

    Engine::Routine RunSubmission();
    /// The PIN that the service gives the test student, which the student store keeps too; empty if none came.
    Engine::RoutineWithResult<std::string> FetchPIN();
    Engine::Routine SubmitAndWait(std::string pin);
    Engine::Routine RunIntegration();

    bool isRunning = false;
    Engine::Ref<ORVDatabaseClient> databaseClient;
};

} // namespace ORV
