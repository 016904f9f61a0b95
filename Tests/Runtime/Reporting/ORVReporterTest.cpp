/*
 * Drives a reporter through sign-ins, experiences and tasks in a simulated world, then checks the
 * current report, the saved files, the raised events and the log. Each test signs a user in (or
 * deliberately does not), opens a record by starting an experience or recording a task, and closes
 * it by completing it, opening another or signing out. The tests share one hub and one reporter,
 * and recorders are attached before the action they observe because they see only later events.
 * The clock moves only when the world steps, so durations and file names can be compared exactly.
 */
#include "Runtime/Reporting/ORVReporter.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/TaskTiming.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

// The hub and reporter are members, so each test gets a fresh pair with no session, records or
// archive from the test before.
class ORVReporterTest : public WorldTest {
protected:
    // Steps the world before signing in, so the first frame has passed by the time the session
    // opens. Reporter settings that should apply from that frame must be set before the first
    // call.
    void SignIn(const char* name) {
        Step();
        hub.AuthenticateUser(name);
    }

    /// The closed records of the current report, each as "id completed tasks".
    std::vector<std::string> Closed() const {
        // An open record is not in this list yet, so a test can tell closed from open by what is
        // missing. There must be a current report: after a sign-out it is null and this would
        // dereference it.
        std::vector<std::string> lines;
        for (const auto& it : reporter.GetCurrentSessionReport()->experiencePerformances)
            lines.push_back(Format("{0} {1} {2}", it->experienceId, it->wasCompleted, it->taskPerformances.size()));
        return lines;
    }

    // Members initialise in declaration order, so the hub is already in the world when the
    // reporter is added.
    ORVManager& hub = Add<ORVManager>();
    ORVReporter& reporter = Add<ORVReporter>();
    // Success is left unset, which is why the saved task reads as not successful. The metrics are
    // there to prove that they stay in memory and are left out of the file.
    const TaskTiming sanding{.taskId = "t1",
                             .taskName = "Sand",
                             .duration = 1.5f,
                             .failureReason = "Too deep",
                             .attemptCount = 2,
                             .metrics = {{"accuracy", 0.5f}}};
};

TEST_F(ORVReporterTest, TheFileHoldsTheRecordsWithoutTimesOrMetrics) {
    SignIn("Ada");
    auto saved = Record(reporter.onReportSavedToFile);
    reporter.StartExperienceTracking("ply", "Ply");
    // The experience lasts 2.5 s while the task claims 1.5 s, so the two durations in the file
    // cannot be mixed up unnoticed.
    world->Step(2.5f);
    reporter.RecordTaskPerformance(sanding, "ply", "Ply");
    reporter.CompleteExperienceTracking(true);

    const std::string file = "ORV_Reports/" + hub.GetSessionId() + "_report.json";
    EXPECT_THAT(saved.Values(), ElementsAre(data.PathOf(file)));
    // Both texts are parsed and dumped again, so layout does not matter, but an extra key such as
    // a start time or a metric would make them differ.
    EXPECT_EQ(Json::Parse(data.Read(file)).Dump(), Json::Parse(Format(R"({
        "username": "Ada", "sessionId": "{0}", "experiencePerformances": [{
            "experienceId": "ply", "experienceName": "Ply", "username": "Ada", "sessionId": "{0}",
            "wasCompleted": true, "totalDurationSeconds": 2.5, "taskPerformances": [{
                "taskId": "t1", "taskName": "Sand", "experienceId": "ply", "experienceName": "Ply",
                "wasSuccessful": false, "durationSeconds": 1.5, "attemptCount": 2, "failureReason": "Too deep"}]}]})",
                                                                      hub.GetSessionId()))
                                                       .Dump());
    const auto task = reporter.GetExperiencePerformance("ply")->taskPerformances.front();
    EXPECT_EQ(task->GetDuration(), 1.5);
    EXPECT_EQ(task->metrics, sanding.metrics);
    EXPECT_THAT(Logged(), Contains("Task recorded: Sand - FAILED (1.50s, 2 attempts)"));
}

TEST_F(ORVReporterTest, RecordsOpenAndCloseAsTasksArriveAndNoneIsLostBeforeTheFirstFrame) {
    auto generated = Record(reporter.onSessionReportGenerated);
    // Two calls are refused with a warning each: completing when nothing is open, and recording a
    // task that has no data. Neither leaves a record behind.
    reporter.CompleteExperienceTracking(true);
    reporter.RecordTaskPerformance({}, "a", "A");
    EXPECT_THAT(Warnings(), SizeIs(2));

    reporter.RecordTaskPerformance(sanding, "a", "A");
    reporter.RecordTaskPerformance(sanding, "a", "A");
    // A task for another experience closes the open record as not completed and opens its own.
    // That gives "a False 2" here, and the explicit completion below gives "b True 1".
    reporter.RecordTaskPerformance(sanding, "b", "B");
    reporter.CompleteExperienceTracking(true);
    EXPECT_THAT(Closed(), ElementsAre("a False 2", "b True 1"));
    EXPECT_EQ(generated.Count(), 2);
    EXPECT_EQ(reporter.GetCurrentSessionReport()->username, "Unknown");
    // With nobody signed in, the file name uses clock ticks instead of a session id. Both reports
    // go to the same file, since two closings leave only one file.
    EXPECT_THAT(data.Files(), ElementsAre(Format("ORV_Reports/fallback_{0}_report.json", DateTime::Now().Ticks())));
}

TEST_F(ORVReporterTest, ListenersThatOpenOrCloseARecordNeitherDuplicateNorLoseOne) {
    SignIn("Ada");
    // The listener re-enters the reporter from inside a closing: it tries to close again, then
    // records a task for a different experience. The inner close must not store the record twice,
    // and the new record must survive the outer close.
    reporter.onExperienceCompleted.Add(this, [&] {
        reporter.CompleteExperienceTracking(false);
        reporter.RecordTaskPerformance(sanding, "next", "Next");
    });
    reporter.StartExperienceTracking("a", "A");
    reporter.CompleteExperienceTracking(true);
    EXPECT_THAT(Closed(), ElementsAre("a True 0"));

    // Starting "b" closes "next", which already holds one task. The listener runs during that
    // closing and adds a second task to the same record, hence "next False 2" below.
    reporter.StartExperienceTracking("b", "B");
    reporter.onExperienceCompleted.Remove(this);
    reporter.CompleteExperienceTracking(true);
    EXPECT_THAT(Closed(), ElementsAre("a True 0", "next False 2", "b True 0"));
}

TEST_F(ORVReporterTest, ARecordIsStillOpenWhileItsClosingAndTheReportAreAnnounced) {
    SignIn("Ada");
    std::vector<std::shared_ptr<ExperiencePerformanceData>> openWhenHeard;
    // Stores the record that is open at the moment of each event. Both events must see the same
    // object, so listeners can still read it through GetOpenExperience; it is cleared only
    // afterwards.
    const auto hear = [&] { openWhenHeard.push_back(reporter.GetOpenExperience()); };
    reporter.onExperienceCompleted.Add(this, hear);
    reporter.onSessionReportGenerated.Add(this, hear);
    reporter.StartExperienceTracking("a", "A");
    const auto record = reporter.GetOpenExperience();
    reporter.CompleteExperienceTracking(true);
    EXPECT_THAT(openWhenHeard, ElementsAre(record, record));
    EXPECT_EQ(reporter.GetOpenExperience(), nullptr);
}

TEST_F(ORVReporterTest, SessionsAreArchivedAtSignOutAndAtSignInOnlyOnRequest) {
    const auto archived = [&] {
        std::vector<std::string> names;
        for (const auto& report : reporter.GetCompletedSessionReports()) names.push_back(report->username);
        return names;
    };
    reporter.maxSessionsInMemory = 2;
    SignIn("Ada");
    // Bob replaces Ada without a sign-out while clearDataOnNewSession is off, so Ada's report is
    // not archived.
    SignIn("Bob");
    auto generated = Record(reporter.onSessionReportGenerated);
    reporter.StartExperienceTracking("a", "A");
    hub.LogoutUser();
    // Signing out with an open record announces two reports: one for closing that record as not
    // completed, one for the end of the session.
    EXPECT_EQ(generated.Count(), 2);
    EXPECT_FALSE(generated.Values().back()->experiencePerformances.at(0)->wasCompleted);
    EXPECT_EQ(reporter.GetCurrentSessionReport(), nullptr);
    EXPECT_THAT(archived(), ElementsAre("Bob"));

    reporter.clearDataOnNewSession = true;
    // Cy follows a sign-out, so there is no session to archive. Di archives Cy and Ed archives Di,
    // which makes Bob, Cy, Di; the limit of two drops the oldest, Bob.
    for (const char* name : {"Cy", "Di", "Ed"}) SignIn(name);
    EXPECT_THAT(archived(), ElementsAre("Cy", "Di"));
    EXPECT_THAT(Closed(), IsEmpty());
}

TEST_F(ORVReporterTest, AFolderOutsideTheDataFolderIsRefusedAndTheReportStillAnnounced) {
    // Set before SignIn so that the folder is already in place when the first frame runs. A failed
    // save must not suppress the generated event, only the saved one.
    reporter.reportDirectory = "../elsewhere";
    SignIn("Ada");
    auto generated = Record(reporter.onSessionReportGenerated);
    auto saved = Record(reporter.onReportSavedToFile);
    reporter.GenerateCurrentSessionReport();
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("Failed to create reports directory: "),
                                      StartsWith("Failed to save report to file: ")));
    EXPECT_EQ(generated.Count(), 1);
    EXPECT_EQ(saved.Count(), 0);
}

TEST_F(ORVReporterTest, SavingSwitchedOnAfterTheFirstFrameStillWritesTheReport) {
    // Saving is off during the first frame, so the report folder cannot depend on having been
    // prepared then.
    reporter.saveReportsToFile = false;
    SignIn("Ada");
    reporter.saveReportsToFile = true;
    reporter.GenerateCurrentSessionReport();
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(data.Files(), ElementsAre("ORV_Reports/" + hub.GetSessionId() + "_report.json"));
}

} // namespace
} // namespace Tests
