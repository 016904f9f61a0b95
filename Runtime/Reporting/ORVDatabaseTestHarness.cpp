/*
 * Exercises the upload path with made-up data: it builds a session report, reshapes it with
 * TransformSessionReport, obtains a PIN for the test student and sends the result through the
 * database client. The numbered menu steps ask CanTest first, and those that wait for an answer
 * run as routines. OnCreate has to run before them, because it sets isRunning and databaseClient.
 * Each step that needs a report builds a new random one, so the figures that one step logs can
 * differ from those that another sends. What the steps share is the test student and the session
 * ID.
 */
#include "Runtime/Reporting/ORVDatabaseTestHarness.h"

#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Reporting/ORVDatabaseIntegration.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Reporting/TaskSequenceTransformer.h"
#include "Runtime/Session/ORVUsernameManager.h"

namespace ORV {

using namespace Engine;
using TaskSequenceTransformer::TransformSessionReport;

namespace {

constexpr float kMinute = 60;
constexpr float kUploadPoll = 0.1f;
// At 0.1 seconds a poll, 100 polls let SubmitAndWait hold out for about ten seconds.
constexpr int kMostUploadPolls = 100;
constexpr const char* kRule = "==============================================";
// The list also caps an experience: CreateTestExperience makes one task per name at most, so
// eight.
constexpr std::array kTaskNames{"PPE_Equipment",  "Calculate_Resin_Ratio", "Measure_Part_A", "Measure_Part_B",
                                "Mix_Components", "Verify_Mixture",        "Apply_Resin",    "Cleanup"};

// The time goes down to the second, so two IDs made within the same second are equal.
std::string NewTestSessionId() { return Format("test_session_{0:yyyyMMdd_HHmmss}", DateTime::Now()); }

// The reference stays valid when further experiences are added, because the report holds shared
// pointers and a growing list does not move the records behind them. The report's start time,
// username and session ID must be set beforehand, as they are copied from it here.
ExperiencePerformanceData& AddExperience(SessionReport& report, std::string id, std::string name, float startsAfter) {
    return *report.experiencePerformances.emplace_back(std::make_shared<ExperiencePerformanceData>(
        ExperiencePerformanceData{std::move(id), std::move(name), report.username, report.sessionId,
                                  report.sessionStartTime.AddSeconds(startsAfter)}));
}

void CreateTestTask(ExperiencePerformanceData& experience, std::string id, std::string name, DateTime start,
                    float duration, bool succeeds) {
    experience.taskPerformances.push_back(std::make_shared<TaskPerformanceData>(
        TaskPerformanceData{.taskId = std::move(id),
                            .taskName = std::move(name),
                            .experienceId = experience.experienceId,
                            .experienceName = experience.experienceName,
                            .taskStartTime = start,
                            .taskEndTime = start.AddSeconds(duration),
                            .wasSuccessful = succeeds,
                            .durationSeconds = duration,
                            .attemptCount = succeeds ? 1 : Random::Int(2, 4),
                            .failureReason = succeeds ? "" : "Incorrect procedure",
                            .metrics = {{"accuracy", succeeds ? Random::Float(0.85f, 1) : Random::Float(0.4f, 0.7f)},
                                        {"speed", Random::Float(0.6f, 1)}}}));
}

// Lays the tasks one after another from the start of the experience, then closes the record at the
// time reached.
void CreateTestExperience(SessionReport& report, std::string id, std::string name, float startsAfter, int taskCount,
                          bool withFailures) {
    constexpr float kPause = 2;
    ExperiencePerformanceData& experience = AddExperience(report, std::move(id), std::move(name), startsAfter);
    // Drawn apart from the tasks' own results: with failures on, about 70 in 100 experiences
    // complete, even if one of their tasks failed. With failures off, it is true without a draw.
    const bool completes = !withFailures || Random::Float(0, 1) > 0.3f;
    DateTime time = experience.experienceStartTime;
    // A count of zero or less gives no tasks, and the experience then closes at the moment it
    // starts.
    for (int i = 0; i < std::min(taskCount, CountOf(kTaskNames)); ++i) {
        // The first task succeeds in every case; with failures on, each later one fails about one
        // time in five.
        const bool fails = withFailures && i > 0 && Random::Float(0, 1) < 0.2f;
        const float duration = Random::Float(10, 60);
        CreateTestTask(experience, Format("task_{0}", i + 1), kTaskNames[i], time, duration, !fails);
        // Durations of 10, 20 and 30 seconds start the tasks at 0, 12 and 34 and close the
        // experience at 66, so the pause after the last task counts too.
        time = time.AddSeconds(duration + kPause);
    }
    experience.Close(time, completes);
}

} // namespace

void ORVDatabaseTestHarness::TestConnection() {
    if (!CanTest()) return;
    LogInfo("=== Testing Database Connection ===");
    if (!databaseClient) return LogError("❌ Database client not found!");
    LogInfo("Authentication Status: {0}", IsSignedIn() ? "✅ Authenticated" : "❌ Not Authenticated");
    if (IsSignedIn()) return LogInfo("✅ Connection test successful!");
    LogInfo("⚠️ Attempting authentication...");
    // The outcome is not looked at here. RunIntegration gives it two seconds and then asks
    // IsSignedIn.
    databaseClient->RetryAuthentication();
}

// Needs no sign-in, as it talks to the student store alone. The test student remains the current
// one afterwards, until ResetTestState clears it or another name is set.
void ORVDatabaseTestHarness::TestUsernameAndPIN() {
    if (!CanTest()) return;
    LogInfo("=== Testing Username & PIN Management ===");
    ORVUsernameManager& store = ORVUsernameManager::Instance();
    store.SetStudentName(testStudentName);
    LogInfo("✅ Set student name: {0}", testStudentName);
    store.GetOrCreatePIN(); // The store logs whether it knows one.
    LogInfo("✅ Verification successful:");
    LogInfo("   Name: {0}", store.GetStudentName());
}

void ORVDatabaseTestHarness::GenerateTestReport() const {
    if (!CanTest()) return;
    LogInfo("=== Generating Test Report ===");
    const SessionReport report = CreateTestSessionReport();
    LogInfo("✅ Created test session report:");
    LogInfo("   Session ID: {0}", report.sessionId);
    LogInfo("   Username: {0}", report.username);
    LogInfo("   Experiences: {0}", report.experiencePerformances.size());
    for (const auto& experience : report.experiencePerformances)
        LogInfo("   - {0}: {1} tasks", experience->experienceName, experience->taskPerformances.size());
    LogInfo("   Total Tasks: {0}", report.AllTasks().size());
}

// Works without a sign-in and sends nothing; the record is dropped once its figures are logged.
void ORVDatabaseTestHarness::TransformTestData() const {
    if (!CanTest()) return;
    LogInfo("=== Testing Data Transformation ===");
    const TaskSequenceData record = TransformSessionReport(CreateTestSessionReport());
    LogInfo("✅ Transformed report:");
    LogInfo("   Sequence Name: {0}", record.sequenceInfo.name);
    LogInfo("   User ID: {0}", record.userId);
    LogInfo("   Session ID: {0}", record.sessionId);
    LogInfo("   Mode: {0}", record.sequenceInfo.mode);
    LogInfo("   Platform: {0}", record.environmentInfo.platform);
    LogInfo("   Device: {0}", record.environmentInfo.deviceType);
    LogInfo("   Tasks: {0}", record.tasks.size());
    LogInfo("   Total Duration: {0:F2}s", record.sequenceMetrics.totalDuration);
    LogInfo("   Status: {0}", record.sequenceMetrics.completionStatus);
    LogInfo("   Total Attempts: {0}", record.sequenceMetrics.totalAttempts);
    for (const TaskData& task : record.tasks)
        LogInfo("   Task: {0} - {1} ({2} attempts)", task.taskName, task.status, task.attempts.size());
}

// Returns as soon as the routine is started, so the result shows up only in the log.
void ORVDatabaseTestHarness::SubmitTestReport() {
    if (CanTest()) StartRoutine(RunSubmission());
}

void ORVDatabaseTestHarness::FullIntegrationTest() {
    if (CanTest()) StartRoutine(RunIntegration());
}

// Later reports get the new session ID; those already built keep the old one.
void ORVDatabaseTestHarness::ResetTestState() {
    if (!isRunning) return;
    testSessionId = NewTestSessionId();
    ORVUsernameManager::Instance().ClearCurrentStudent();
    LogInfo("✅ Test state reset");
}

// The session spans the last 900 seconds, with experiences starting at 0, 300 and 600. The guided
// one has three tasks of at most 60 seconds plus a 2-second pause each, so it ends by 186; the
// last one has four and ends by 848, before the session does.
SessionReport ORVDatabaseTestHarness::CreateTestSessionReport() const {
    const DateTime now = DateTime::Now();
    SessionReport report{testStudentName, testSessionId, now.AddSeconds(-15 * kMinute), now};
    CreateTestExperience(report, testExperienceId + "_guided", "ResinMixing_Guided", 0, 3, false);
    CreateTestExperience(report, testExperienceId + "_assessment", "ResinMixing_Assessment", 5 * kMinute, testTaskCount,
                         includeFailures);
    CreateTestExperience(report, testExperienceId + "_explore", "ResinMixing_Explore", 10 * kMinute, 4, false);
    return report;
}

// The single task fills the whole session: both start 30 seconds ago and end now. It takes its ID
// from the clock rather than from testSessionId, and includeFailures has no effect on it.
SessionReport ORVDatabaseTestHarness::CreateMinimalTestReport() const {
    constexpr float kDuration = 30;
    const DateTime now = DateTime::Now();
    SessionReport report{testStudentName, Format("minimal_test_{0:HHmmss}", now), now.AddSeconds(-kDuration), now};
    ExperiencePerformanceData& experience = AddExperience(report, "minimal_test", "MinimalTest", 0);
    CreateTestTask(experience, "test_task_1", "Test_Task", report.sessionStartTime, kDuration, true);
    experience.Close(now, true);
    return report;
}

void ORVDatabaseTestHarness::Describe(Type<ORVDatabaseTestHarness>& type) {
    using Harness = ORVDatabaseTestHarness;

    type.Group("Test Configuration");
    type.Field("testStudentName", &Harness::testStudentName).Tooltip("Student name to use for test");
    type.Field("testTaskCount", &Harness::testTaskCount).Tooltip("Number of test tasks to generate");
    type.Field("includeFailures", &Harness::includeFailures).Tooltip("Simulate some failed tasks");

    type.Group("Test Experience Settings");
    type.Field("testExperienceId", &Harness::testExperienceId);
    type.Field("testExperienceName", &Harness::testExperienceName);
    type.Field("testSessionId", &Harness::testSessionId);

    type.Group("Debug");
    type.Field("verboseLogging", &Harness::verboseLogging);

    // Registers one method twice, under its menu text and under its plain name, so both ways in
    // run the same code. The two report builders below return a value and get only the plain name.
    const auto step = [&](std::string_view menuText, std::string_view name, auto operation) {
        type.Command(menuText, operation);
        type.Operation(name, operation);
    };
    step("1. Test Connection", "TestConnection", &Harness::TestConnection);
    step("2. Test Username & PIN", "TestUsernameAndPIN", &Harness::TestUsernameAndPIN);
    step("3. Generate Test Report", "GenerateTestReport", &Harness::GenerateTestReport);
    step("4. Transform Test Data", "TransformTestData", &Harness::TransformTestData);
    step("5. Submit Test Report to Database", "SubmitTestReport", &Harness::SubmitTestReport);
    step("6. Full Integration Test", "FullIntegrationTest", &Harness::FullIntegrationTest);
    step("Reset Test State", "ResetTestState", &Harness::ResetTestState);
    type.Operation("CreateTestSessionReport", &Harness::CreateTestSessionReport);
    type.Operation("CreateMinimalTestReport", &Harness::CreateMinimalTestReport);
}

void ORVDatabaseTestHarness::OnCreate() {
    isRunning = true;

    // Asking for a singleton makes it, so this one component brings up the whole upload path.
    if (!GetComponent<ORVDatabaseIntegration>()) ORVDatabaseIntegration::Instance();
    // IsSignedIn answers false until this is set.
    databaseClient = &ORVDatabaseClient::Instance();
    ORVUsernameManager::Instance();
    ORVReporter::Instance();
}

void ORVDatabaseTestHarness::OnStart() {
    // An ID typed in beforehand is kept. Filling it here, once, gives the reports of
    // CreateTestSessionReport the same session until ResetTestState makes another.
    if (testSessionId.empty()) testSessionId = NewTestSessionId();
}

bool ORVDatabaseTestHarness::CanTest() const {
    if (!isRunning) LogWarning("Test must be run in Play mode");
    return isRunning;
}

bool ORVDatabaseTestHarness::IsSignedIn() const { return databaseClient && databaseClient->isAuthenticated; }

// Waits for a sign-in once, for two seconds, then gives up. The PIN comes from the student store
// if it has one, and from the service only if not; without a PIN nothing is sent.
Routine ORVDatabaseTestHarness::RunSubmission() {
    LogInfo("=== Testing Database Submission ===");
    if (!IsSignedIn()) {
        LogWarning("⚠️ Not authenticated. Waiting for authentication...");
        co_await Seconds(2);
        if (!IsSignedIn()) co_return LogError("❌ Still not authenticated. Test failed.");
    }
    LogInfo("✅ Authentication confirmed");
    ORVUsernameManager::Instance().SetStudentName(testStudentName);
    LogInfo("✅ Student: {0}", testStudentName);

    std::string pin = ORVUsernameManager::Instance().GetOrCreatePINForStudent(testStudentName);
    if (!pin.empty()) LogInfo("📌 Found cached PIN");
    else pin = co_await FetchPIN();
    if (pin.empty()) co_return LogError("❌ Could not obtain PIN. Test failed.");
    co_await SubmitAndWait(pin);
}

// Relies on databaseClient being set, which RunSubmission has established through IsSignedIn. The
// callback files the PIN in the store under the test student, while the awaiting routine receives
// it as the result.
RoutineWithResult<std::string> ORVDatabaseTestHarness::FetchPIN() {
    LogInfo("📌 No cached PIN found, fetching from API...");
    const auto keep = [this](bool success, const std::string& pin, const std::string& error) {
        if (!success) return LogError("❌ Failed to get PIN: {0}", error);
        LogInfo("✅ Retrieved PIN from API");
        ORVUsernameManager::Instance().SetPINForStudent(testStudentName, pin);
    };
    return databaseClient->FetchPIN(testStudentName, {this, keep});
}

// The PIN is taken by value, so the routine owns its copy across the waits.
Routine ORVDatabaseTestHarness::SubmitAndWait(std::string pin) {
    const SessionReport report = CreateTestSessionReport();
    LogInfo("✅ Generated test report with {0} experiences", report.experiencePerformances.size());
    const TaskSequenceData record = TransformSessionReport(report);
    LogInfo("✅ Transformed to API format: {0} tasks", record.tasks.size());
    LogInfo("📤 Submitting to database with PIN...");

    // Shared, because a queued upload calls back long after this has given up.
    const auto outcome = std::make_shared<std::pair<bool, std::string>>();
    // Captures the shared pointer by value, so the pair lives as long as either the callback or
    // this routine needs it.
    const auto keep = [outcome](bool success, const std::string& message) { *outcome = {success, message}; };
    databaseClient->SubmitTaskSequence(record, pin, {this, keep});
    // The message, not the flag, tells whether an answer has come: the pair starts as false with
    // an empty text. Testing it before each wait means that an immediate answer costs no delay.
    for (int polls = 0; polls < kMostUploadPolls && outcome->second.empty(); ++polls) co_await Seconds(kUploadPoll);

    // Running out of polls also ends here, with an empty message, since the flag is still false.
    // The upload itself is not cancelled.
    if (!outcome->first) co_return LogError("❌ Database submission failed: {0}", outcome->second);
    LogInfo("✅✅✅ DATABASE SUBMISSION SUCCESSFUL! ✅✅✅");
    LogInfo("   Student: {0}", testStudentName);
    LogInfo("   Tasks: {0}", record.tasks.size());
    LogInfo("   Duration: {0:F2}s", record.sequenceMetrics.totalDuration);
}

// Calls the same public steps that the menu offers, with pauses between them. Only a missing
// sign-in stops it before the last step.
Routine ORVDatabaseTestHarness::RunIntegration() {
    LogInfo(kRule);
    LogInfo("=== FULL INTEGRATION TEST ===");
    LogInfo(kRule);

    LogInfo("\n[1/5] Testing Connection...");
    TestConnection();
    co_await Seconds(2);
    // TestConnection may just have asked for a new sign-in, so this is checked after the pause
    // rather than before it.
    if (!IsSignedIn()) co_return LogError("❌ Integration test failed at authentication step");

    LogInfo("\n[2/5] Testing Username & PIN...");
    TestUsernameAndPIN();
    co_await Seconds(1);

    LogInfo("\n[3/5] Generating Test Report...");
    GenerateTestReport();
    co_await Seconds(1);

    LogInfo("\n[4/5] Transforming Data...");
    TransformTestData();
    co_await Seconds(1);

    LogInfo("\n[5/5] Submitting to Database...");
    // Awaited, so the closing lines are logged after the submission has ended.
    co_await RunSubmission();

    LogInfo("\n{0}", kRule);
    LogInfo("=== INTEGRATION TEST COMPLETE ===");
    LogInfo(kRule);
}

} // namespace ORV
