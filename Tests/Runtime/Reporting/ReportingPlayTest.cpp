/*
 * Runs the program on a scene with reporting and upload parts, steers it with a script, and
 * inspects its output, its data folder and what the records service received. PlayLesson saves the
 * service settings as an asset, builds the scene around the sanding lesson and passes the
 * certificate file that the program should trust. Tests vary that file, the service address or the
 * environment to decide whether login may succeed. Scripts wait for a log text before going on,
 * because network work finishes at no fixed moment.
 */
#include "Engine/Core/Format.h"
#include "Tests/Runtime/Reporting/SandingLesson.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/RecordsService.h"
#include "Tests/Support/TlsPeer.h"

namespace Tests {
namespace {

// Every fixture has its own service, and the settings come from that service. Changes a test makes
// to them take effect at the next PlayLesson.
class ReportingPlayTest : public ProgramTest {
protected:
    /// Plays the sanding lesson against the service, with every logging switch on.
    Outcome PlayLesson(std::string_view script, const std::string& caFile) {
        // Set for every run, so the checks for secrets in the output cover the most talkative
        // case.
        config->verboseLogging = true;
        content.Write("Service.asset.json", AssetText(*config));
        return PlayScene(Engine::Format(R"([
            {"name": "Log", "components": [{"type": "DebugCatcher"}]},
            {"name": "Hub", "components": [{"type": "ORVManager"}, {"type": "ORVUsernameManager"},
                                           {"type": "ORVReporter"}]},
            {"name": "Upload", "components": [{"type": "ORVDatabaseClient", "config": "Service.asset.json"},
                                              {"type": "ORVDatabaseIntegration"}, {"type": "ORVDatabaseTestHarness"}]},
            {0}])",
                                        SandingLesson()),
                         script, {"--ca-file", caFile});
    }

    // Name and PIN are stored before sign-in, and sign-in comes before the pass, so the finished
    // run is reported under Ada and can be filed under her PIN.
    static constexpr const char* kAdaPasses = R"(
        call Hub ORVUsernameManager.SetStudentName "Ada"
        call Hub ORVUsernameManager.SetPINForStudent "Ada" "73915482"
        call Hub ORVManager.AuthenticateUser "Ada"
        wait 1
        call Sand ORVTask.SignalPass
    )";

    RecordsService service;
    std::shared_ptr<ORV::ORVDatabaseConfig> config = service.Config();
};

TEST_F(ReportingPlayTest, ALessonLeavesItsFourFilesAndTheServiceHoldsTheBackupUnderThePIN) {
    const Outcome outcome = PlayLesson(kAdaPasses + std::string("until 30 Successfully submitted"), service.CaFile());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.Lines("[error] "), IsEmpty());

    // Expects exactly one file with the prefix and returns its content. With no match, at(0)
    // throws after the size check has named the prefix.
    const auto only = [&](const char* prefix) {
        EXPECT_THAT(data.Files(prefix), SizeIs(1)) << prefix;
        return data.Read(data.Files(prefix).at(0));
    };
    EXPECT_THAT(only("ORV_Reports/session_"), HasSubstr(R"("taskName": "Sand")"));
    EXPECT_THAT(only("sequence_report_"), HasSubstr("User: Ada"));
    EXPECT_THAT(only("Log_"), HasSubstr("Task sequence submitted successfully"));
    // The upload must equal the local backup character for character as well as hold the completed
    // status.
    EXPECT_THAT(service.Uploads("73915482"),
                ElementsAre(AllOf(only("ORV_Backups/"), HasSubstr(R"("completionStatus": "Completed")"))));

    // Matches the PIN, the system password or any run of 32 uppercase hexadecimal digits.
    const auto holdsASecret =
        AnyOf(HasSubstr("73915482"), HasSubstr(config->systemPassword), ContainsRegex("[0-9A-F]{32}"));
    EXPECT_THAT(outcome.output, Not(holdsASecret));
    // File names are searched along with contents, since a name could give the PIN away too.
    for (const std::string& file : data.Files()) EXPECT_THAT(file + data.Read(file), Not(holdsASecret));
}

TEST_F(ReportingPlayTest, AServiceThatIsNotTrustedGetsNoPasswordAndTheResultStaysOnTheDevice) {
    // A second service exists only for its certificate file. The program still contacts the first
    // one, whose certificate that file does not vouch for, so the connection must fail before any
    // request is sent.
    const RecordsService trusted;
    const Outcome outcome = PlayLesson(kAdaPasses + std::string("until 30 Queue size: 1"), trusted.CaFile());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.Lines("[error] [DatabaseClient] Login failed: "), ElementsAre(HasSubstr("certificate")));
    EXPECT_THAT(service.Requests(), IsEmpty());
    // The script has waited for a queue size of 1, so the result is both queued and backed up
    // after the failed login.
    EXPECT_THAT(data.Files("ORV_Backups/"), SizeIs(1));
}

TEST_F(ReportingPlayTest, AServiceThatOffersNothingNewerThanTls11GetsNoPasswordEvenWhereTheSystemAllowsIt) {
    // This machine's own settings may refuse TLS 1.1 already; here they allow it down to 1.0.
    environment = {"OPENSSL_CONF=" + home.Write("openssl.cnf", R"(openssl_conf = settings
        [settings]
        ssl_conf = secure_sockets
        [secure_sockets]
        system_default = lenient
        [lenient]
        MinProtocol = TLSv1
        CipherString = DEFAULT:@SECLEVEL=0
    )")};
    // The TLS 1.2 case is the control: the same peer and scene succeed with one request, so the
    // TLS 1.1 failure is due to the protocol version and not to a broken setup.
    const std::pair<int, const char*> cases[] = {{TLS1_1_VERSION, "Login failed: SSL connect error"},
                                                 {TLS1_2_VERSION, "Login successful for "}};
    for (const auto& [newest, outcome] : cases) {
        const TlsPeer peer(newest);
        config->apiBaseUrl = peer.Url();
        // The script only waits, because the login starts without a command.
        const Outcome played = PlayLesson(Engine::Format("until 10 {0}", outcome), peer.CaFile());
        ASSERT_EQ(played.status, 0) << played.output;
        EXPECT_THAT(peer.Requests(), SizeIs(newest == TLS1_1_VERSION ? 0 : 1)) << newest;
    }
}

TEST_F(ReportingPlayTest, TheSelfTestsSevenCommandsWorkFromAScript) {
    // Each command is followed by a wait for its own closing text, so no command overtakes the one
    // before. Step 5 fetches the PIN from the service and step 6 finds it cached, which works only
    // in this order.
    const Outcome outcome = PlayLesson(R"(
        command Upload ORVDatabaseTestHarness "1. Test Connection"
        until 30 Auto-login successful
        command Upload ORVDatabaseTestHarness "2. Test Username & PIN"
        until 1 Name: Test Student
        command Upload ORVDatabaseTestHarness "3. Generate Test Report"
        until 1 Total Tasks: 12
        command Upload ORVDatabaseTestHarness "4. Transform Test Data"
        until 1 Task: Measure_Part_B - Completed (1 attempts)
        command Upload ORVDatabaseTestHarness "5. Submit Test Report to Database"
        until 30 Retrieved PIN from API
        until 30 DATABASE SUBMISSION SUCCESSFUL
        command Upload ORVDatabaseTestHarness "6. Full Integration Test"
        until 30 Found cached PIN
        until 30 INTEGRATION TEST COMPLETE
        command Upload ORVDatabaseTestHarness "Reset Test State"
        call Hub ORVUsernameManager.GetStudentName
    )",
                                       service.CaFile());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.Lines("[error] "), IsEmpty());
    // After the reset the name reads "student" and no longer "Test Student", which shows that the
    // test identity is gone.
    EXPECT_THAT(outcome.Lines("= "), ElementsAre(R"("student")"));
    // Steps 5 and 6 each submit once, hence two records.
    EXPECT_THAT(service.folder.Files("records/"), ElementsAre(EndsWith("1.json"), EndsWith("2.json")));
}

} // namespace
} // namespace Tests
