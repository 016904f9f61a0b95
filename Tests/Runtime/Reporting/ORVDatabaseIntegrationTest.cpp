/*
 * Follows a report from a finished experience through the uploader and the client to the stored
 * record. A test starts the uploader, signs a student in and finishes an experience, and the
 * uploader then finds a PIN, waits for the client's sign-in and submits the report. What became of
 * it is read from the log, the backup folder, the queue count and the records of the service,
 * which can be stopped to cause an outage. The uploader lends its configuration to the client, so
 * both follow the switches that a test changes in the shared object.
 */
#include "Runtime/Reporting/ORVDatabaseIntegration.h"

#include <sys/resource.h>

#include <csignal>

#include "Runtime/Reporting/DebugCatcher.h"
#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Tests/Support/RecordsService.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

/// While this lives, the process can write only a few bytes to any file.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit is kept as it was. Only the soft one drops to 16 bytes, because a process
        // without special rights cannot raise its hard limit again.
        const rlimit full{16, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    // Goes in the reverse order of the setup: the limit is lifted while the signal is still
    // ignored.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit applies.
    // A write beyond the limit then fails with an error, where the default action would end the
    // process.
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

class ORVDatabaseIntegrationTest : public WorldTest {
protected:
    ORVDatabaseIntegrationTest() {
        settings.caFile = service.CaFile();
        Restart();
    }

    ORVDatabaseIntegration& StartUploader() {
        auto& uploader = Add<ORVDatabaseIntegration>([&](ORVDatabaseIntegration& it) { it.databaseConfig = config; });
        Step(2);
        return uploader;
    }

    // An empty `pin` sets none, which leaves the uploader to ask the service for one.
    void SignIn(const std::string& student, const std::string& pin = {}) {
        ORVUsernameManager::Instance().SetStudentName(student);
        if (!pin.empty()) ORVUsernameManager::Instance().SetPINForStudent(student, pin);
        // Lets names of any form sign in, such as the ones with an apostrophe or Chinese
        // characters below.
        ORVManager::Instance().validateUsernameFormat = false;
        ORVManager::Instance().AuthenticateUser(student);
    }

    void FinishExperience() {
        ORVReporter::Instance().StartExperienceTracking("ply", "Ply");
        ORVReporter::Instance().CompleteExperienceTracking(true);
    }

    // Counts all entries since the log was last cleared, so a caller in a loop passes the running
    // total and not 1.
    bool AdvanceUntilLogged(const char* text, int times = 1) {
        return AdvanceUntil([&] { return Matches(Contains(HasSubstr(text)).Times(Ge(times)))(Logged()); });
    }

    std::vector<std::string> Backups() const {
        std::vector<std::string> texts;
        for (const std::string& file : data.Files("ORV_Backups")) texts.push_back(data.Read(file));
        return texts;
    }

    static Matcher<std::string> IsRecordOf(const std::string& student) {
        return HasSubstr(Format(R"("userId": "{0}")", student));
    }

    // Must stay above `config`, which is made from it.
    RecordsService service;
    std::shared_ptr<ORVDatabaseConfig> config = service.Config();
};

TEST_F(ORVDatabaseIntegrationTest, AClientSignsInOnceWhetherItIsLentItsConfigurationBeforeOrAfterItsStart) {
    // With 0 the client is disabled until the uploader has lent the configuration, so it starts
    // with one. With 5 it has been running for some frames without one when the loan comes.
    for (const int framesAhead : {0, 5}) {
        Restart();
        ORVDatabaseClient::Instance().SetEnabled(framesAhead > 0);
        Step(framesAhead);
        auto& uploader = StartUploader();
        ORVDatabaseClient::Instance().SetEnabled(true);
        // Waiting until no request is under way makes sure that a second sign-in would be seen in
        // the list below.
        EXPECT_TRUE(AdvanceUntil([&] { return uploader.IsConnected() && !world->IsWaitingOnOutside(); }));
    }
    EXPECT_THAT(service.Requests(), ElementsAre("POST /api/auth/login 200", "POST /api/auth/login 200"));
}

TEST_F(ORVDatabaseIntegrationTest, ALentConfigurationIsCheckedAsOneOfTheClientsOwnWouldBe) {
    config->requestTimeoutSeconds = 0;
    auto& uploader = StartUploader();
    // The client first starts without a configuration, then checks the lent one. The timeout of 0
    // is reported but does not stop the connection, as a default is used in its place.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("No configuration assigned!"),
                                      "[DatabaseClient] Configuration invalid: Request timeout must be positive"));
    EXPECT_TRUE(AdvanceUntil([&] { return uploader.IsConnected(); }));
}

TEST_F(ORVDatabaseIntegrationTest, AStudentWithoutAPINGetsOneFromTheServiceOnce) {
    StartUploader();
    SignIn("Ada");
    for (const int uploads : {1, 2}) {
        FinishExperience();
        ASSERT_TRUE(AdvanceUntilLogged("Successfully submitted report for Ada", uploads));
    }
    const std::string pin = ORVUsernameManager::Instance().GetOrCreatePIN();
    // Both experiences belong to one session, so the second upload contains the first experience
    // as well and is named "Ply + Ply".
    EXPECT_THAT(service.Uploads(pin), ElementsAre(HasSubstr(R"("name": "Ply")"), HasSubstr(R"("name": "Ply + Ply")")));
    // The second report uses the PIN that was kept from the first.
    EXPECT_THAT(service.Requests(), Contains(HasSubstr("/pin")).Times(1));
    EXPECT_THAT(Logged(), Each(Not(HasSubstr(pin))));
}

TEST_F(ORVDatabaseIntegrationTest, WithoutASignInReportsAreBackedUpAndLaterGoOutUnderTheirOwnStudentsPINs) {
    service.Stop();
    auto& uploader = StartUploader();
    for (const auto& [student, pin] :
         {std::pair{"O'Brien", "1111"}, {"李雷", "2222"}, {"Tester", "6037"}, {"Newcomer", ""}, {"Ada", "3333"}}) {
        SignIn(student, pin);
        FinishExperience();
    }
    // Another student is signed in before the reports time out, so each report has to keep the
    // student and PIN it was finished with.
    SignIn("Bob", "4444");
    // Stops just short of the sign-in timeout, to show that backups are written when it runs out
    // and not earlier.
    Advance(9.9f);
    EXPECT_THAT(Backups(), IsEmpty());
    ASSERT_TRUE(AdvanceUntilLogged("Authentication timeout.", 5));
    std::vector<std::string> fates;
    for (std::string_view error : Errors()) {
        constexpr std::string_view kTimeout = "[DatabaseIntegration] Authentication timeout. ";
        if (error.starts_with(kTimeout)) fates.emplace_back(error.substr(kTimeout.size()));
    }
    const char* queued = "The report is backed up and queued until the sign-in succeeds.";
    // The fates come in the order in which the students finished. The third report, Tester's, is
    // dropped altogether, and Newcomer's has no PIN to be queued under.
    EXPECT_THAT(fates, ElementsAre(queued, queued, "Cannot submit report.",
                                   "Without a PIN the report is only backed up.", queued));
    EXPECT_THAT(Backups(), UnorderedElementsAre(IsRecordOf("O'Brien"), IsRecordOf("李雷"), IsRecordOf("Newcomer"),
                                                IsRecordOf("Ada")));
    EXPECT_EQ(uploader.GetQueuedSubmissionCount(), 3);

    service.Start();
    // The new sign-in is what sets the queue going again.
    uploader.TestConnection();
    ASSERT_TRUE(AdvanceUntilLogged("Successfully submitted", 3));
    EXPECT_THAT(service.Uploads("1111"), ElementsAre(IsRecordOf("O'Brien")));
    EXPECT_THAT(service.Uploads("2222"), ElementsAre(IsRecordOf("李雷")));
    EXPECT_THAT(service.Uploads("3333"), ElementsAre(IsRecordOf("Ada")));
    // Three records in all, so nothing was uploaded for Tester or Newcomer.
    EXPECT_THAT(service.folder.Files("records"), SizeIs(3));
}

TEST_F(ORVDatabaseIntegrationTest, AfterTheSignInTimeoutTheLogSaysWhatTheSwitchesLetBeDoneWithTheReport) {
    // `said` lists the uploader's own errors in order, while `backups` and `queued` count what
    // this row alone adds.
    struct Case {
        const char* pin;
        bool saveLocalBackup, queueFailedSubmissions, autoSubmitEnabled;
        std::vector<std::string> said;
        int backups, queued;
    };
    const std::string timeout = "[DatabaseIntegration] Authentication timeout. ";
    const std::string refused = "[DatabaseIntegration] ❌ Failed to submit report: ";
    // In the third row, for example, the queue is off, so the client refuses the report and the
    // uploader keeps a backup: two messages, 1 backup, 0 queued. Rows without a PIN have no
    // refusal because the client is not asked. With autoSubmitEnabled off nothing is queued, even
    // if the queue is on.
    const Case cases[] = {
        {"1111", true, true, true, {timeout + "The report is backed up and queued until the sign-in succeeds."}, 1, 1},
        {"1111", false, true, true, {timeout + "The report is queued until the sign-in succeeds."}, 0, 1},
        {"1111", true, false, true, {refused + "Not authenticated", timeout + "The report is only backed up."}, 1, 0},
        {"1111", false, false, true, {refused + "Not authenticated", timeout + "Cannot submit report."}, 0, 0},
        {"1111",
         true,
         true,
         false,
         {refused + "Auto-submit disabled", timeout + "The report is only backed up."},
         1,
         0},
        {"1111", false, true, false, {refused + "Auto-submit disabled", timeout + "Cannot submit report."}, 0, 0},
        {"", true, true, true, {timeout + "Without a PIN the report is only backed up."}, 1, 0},
        {"", false, true, true, {timeout + "Cannot submit report."}, 0, 0},
    };
    service.Stop();
    auto& uploader = StartUploader();
    for (int row = 0; row < CountOf(cases); ++row) {
        const Case& given = cases[row];
        config->saveLocalBackup = given.saveLocalBackup;
        config->queueFailedSubmissions = given.queueFailedSubmissions;
        config->autoSubmitEnabled = given.autoSubmitEnabled;
        // A name for each row keeps the backups of earlier rows out of the count.
        const std::string student = Format("Student {0}", row);
        SignIn(student, given.pin);
        // The service stays down, so queued reports pile up over the rows and only the difference
        // tells about this one.
        const int queuedBefore = uploader.GetQueuedSubmissionCount();
        ClearLog();
        FinishExperience();
        ASSERT_TRUE(AdvanceUntilLogged("Authentication timeout."));

        std::vector<std::string> said;
        for (const std::string& error : Errors()) {
            // Leaves out the client's errors, such as its failed sign-ins, whose number depends on
            // timing.
            if (error.starts_with("[DatabaseIntegration]")) said.push_back(error);
        }
        EXPECT_EQ(said, given.said) << "row " << row;
        EXPECT_THAT(Backups(), Contains(IsRecordOf(student)).Times(given.backups)) << "row " << row;
        EXPECT_EQ(uploader.GetQueuedSubmissionCount() - queuedBefore, given.queued) << "row " << row;
    }
}

TEST_F(ORVDatabaseIntegrationTest, AReportWhosePINCannotBeFetchedIsStillBackedUpUnlessBackupsAreOff) {
    auto& uploader = StartUploader();
    ASSERT_TRUE(AdvanceUntil([&] { return uploader.IsConnected(); }));
    // Stopped after the sign-in, so the client still counts as connected and it is the PIN request
    // that fails.
    service.Stop();
    SignIn("Ada");
    for (const int failures : {1, 2}) {
        // Backups are off in the first pass and on in the second, which gives 0 and then 1 as
        // `failures - 1`.
        config->saveLocalBackup = failures == 2;
        FinishExperience();
        ASSERT_TRUE(AdvanceUntilLogged("Failed to get PIN from API: ", failures));
        EXPECT_THAT(Backups(), SizeIs(failures - 1));
    }
    EXPECT_EQ(uploader.GetQueuedSubmissionCount(), 0);
}

TEST_F(ORVDatabaseIntegrationTest, AFullDiskIsLoggedLeavesTheEarlierReportWholeAndDoesNotStopTheUpload) {
    // The catcher writes to a file too, so the full disk also hits the logging of the errors.
    Add<DebugCatcher>();
    auto& uploader = StartUploader();
    SignIn("Ada", "1111");
    // Leaves the upload to the explicit call below, so that exactly one is made, and that while
    // the disk is full.
    uploader.autoSubmitOnSessionEnd = false;
    FinishExperience();
    const std::vector<std::string> files = data.Files();
    const std::string report = data.Read(data.Files("ORV_Reports").at(0));
    {
        const FullDisk full;
        FinishExperience();
        uploader.SubmitCurrentSessionReport();
        AdvanceUntilLogged("Successfully submitted");
    }
    EXPECT_THAT(Errors(), IsSupersetOf({HasSubstr("Failed to save report to file: "),
                                        HasSubstr("Failed to save local backup: ")}));
    // No new or half-written file may be left behind by the failed saves.
    EXPECT_EQ(data.Files(), files);
    EXPECT_EQ(data.Read(data.Files("ORV_Reports").at(0)), report);
    // The upload comes from memory and holds both experiences, although the file still has the
    // earlier report.
    EXPECT_THAT(service.Uploads("1111"), ElementsAre(HasSubstr("Ply + Ply")));
}

} // namespace
} // namespace Tests
