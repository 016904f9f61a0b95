/*
 * Checks how the client signs in, fetches PINs, uploads records, queues failed uploads and keeps
 * secrets out of the log. ScriptedPeer hands out prepared raw answers and keeps the raw requests,
 * which suits tests of exact bytes and of broken answers. RecordsService stores uploads and can be
 * stopped and started, which suits tests of outages and recovery. Callbacks write what they are
 * told into `heard`, and the tests compare that with the requests, the log and the number of
 * queued records.
 */
#include "Runtime/Reporting/ORVDatabaseClient.h"

#include "Engine/Core/Text.h"
#include "Engine/Types/Records.h"
#include "Tests/Support/RecordsService.h"
#include "Tests/Support/ScriptedPeer.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;

constexpr auto Answer = ScriptedPeer::Answer;

class ORVDatabaseClientTest : public WorldTest {
protected:
    ORVDatabaseClientTest() {
        // The surplus slashes must be dropped when a path is added, since the requests are
        // expected to start with /api.
        config->apiBaseUrl = peer.Url() + "//";
        config->systemEmail = "headset@training.example";
        // The quotes have to be escaped in the JSON of the sign-in, and the escaped form has to be
        // masked too.
        config->systemPassword = R"(pass "word")";
        config->verboseLogging = true;
    }

    ORVDatabaseClient& SignedInClient() {
        // The answer must be in place before the client is added, because the client signs in by
        // itself once it starts.
        peer.answers = {Answer(200, R"({"token": "tok-4321-en", "expires": 1})")};
        auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = config; });
        EXPECT_TRUE(AdvanceUntil([&] { return client.isAuthenticated; }));
        return client;
    }

    /// Runs `routine` against one answer of the peer.
    void Run(Routine routine, const std::string& answer) {
        // This replaces any answers left over, so the routine's request meets exactly this one. A
        // routine that needs no request leaves it for the next request to take.
        peer.answers = {answer};
        const RoutineHandle running = ORVDatabaseClient::Instance().StartRoutine(std::move(routine));
        EXPECT_TRUE(AdvanceUntil([&] { return !running.IsRunning(); }));
    }

    ScriptedPeer& peer = Use<ScriptedPeer>();
    // The client holds this same object, so a test can change a setting here after the client has
    // started.
    std::shared_ptr<ORVDatabaseConfig> config = std::make_shared<ORVDatabaseConfig>();
    const TaskSequenceData record{.sessionId = "s1", .userId = "Ada"};

    void HearAnswer(bool success, const std::string& value, const std::string& error) {
        // Value and error are joined because one of them is expected to be empty: a token gives
        // "True: second", a refusal "False: Not authenticated".
        heard.push_back(Format("{0}: {1}{2}", success, value, error));
    }
    void Hear(bool success, const std::string& message) { HearAnswer(success, "", message); }

    std::vector<std::string> heard;
    // The fixture is the owner of both callbacks. A callback is dropped once its owner is gone.
    const ORVDatabaseClient::AnswerCallback hearAnswer{this, &ORVDatabaseClientTest::HearAnswer};
    const ORVDatabaseClient::SubmitCallback hear{this, &ORVDatabaseClientTest::Hear};
};

TEST_F(ORVDatabaseClientTest, TheFourRequestsGoOutAsTheServiceExpectsThem) {
    auto& client = SignedInClient();
    Run(client.Register("Ida", "i@x", "hers", hearAnswer), Answer(201, R"({"token": "second"})"));
    Run(client.GetOrCreatePIN("Ada", hearAnswer), Answer(200, R"({"pin": "12 &4"})"));
    // The PIN is already known for Ada, so no request goes out and this answer stays with the
    // peer. The upload below takes it and still succeeds, as its status of 200 is enough.
    Run(client.GetOrCreatePIN("Ada", hearAnswer), Answer(200, "not JSON, and only the upload will hear it"));
    client.SubmitTaskSequence(record, "12 &4", hear);
    AdvanceUntil([&] { return heard.size() == 4; });

    EXPECT_THAT(heard, ElementsAre("True: second", "True: 12 &4", "True: 12 &4", "True: Success"));
    const auto request = [](const char* line, const std::string& headers, const std::string& body) {
        return AllOf(StartsWith(line + std::string(" HTTP/1.1\r\n")), HasSubstr(headers), EndsWith("\r\n\r\n" + body));
    };
    const std::string json = "Content-Type: application/json\r\n";
    // Registering replaced the token from the sign-in, so the later requests carry "second".
    const std::string bearer = "Authorization: Bearer second\r\n";
    // Four requests for five calls, counting the sign-in, since the second PIN call sent none. In
    // the query the PIN "12 &4" is encoded as 12%20%264, without which the & would start a new
    // parameter.
    EXPECT_THAT(peer.requests,
                ElementsAre(request("POST /api/auth/login", json,
                                    R"({"email":"headset@training.example","password":"pass \"word\""})"),
                            request("POST /api/auth/signup", json, R"({"name":"Ida","email":"i@x","password":"hers"})"),
                            request("GET /api/auth/pin", bearer, ""),
                            request("POST /api/task-sequence?pin=12%20%264", json + bearer, ToJson(record))));
    // The backup is written even when the upload succeeds. Its name is made of the session id and
    // the time.
    EXPECT_EQ(data.Read("ORV_Backups/taskseq_s1_20250304_101112.json"), ToJson(record));
}

TEST_F(ORVDatabaseClientTest, AnAnswerThatComesAfterItsCallbacksOwnerHasGoneIsNotHeard) {
    auto& client = SignedInClient();
    SceneObject& submitter = NewObject("Submitter");
    peer.answers = {Answer(200, "{}")};
    client.SubmitTaskSequence(record, "4321", {&submitter, [&](bool, const std::string&) { heard.push_back("late"); }});
    // The submitter goes before any frame has passed that could deliver the answer.
    submitter.DestroyNow();
    // Waiting for the success entry proves that the answer was handled, so an empty `heard` does
    // not just mean that it is still on its way.
    ASSERT_TRUE(AdvanceUntil([&] { return testing::Value(Logged(), Contains(HasSubstr("submitted successfully"))); }));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ORVDatabaseClientTest, AnAnswerThatLacksWhatWasAskedForIsUnreadableAndChangesNothing) {
    auto& client = SignedInClient();
    // Broken JSON, an empty body, missing fields, an empty or null value and a number in place of
    // a string all count as unreadable.
    for (const char* body : {"<html>", "", "{}", "[]", R"({"token": "", "pin": null})", R"({"token": 1, "pin": 2})"}) {
        Run(client.Login("a", "b", hearAnswer), Answer(200, body));
        Run(client.GetOrCreatePIN("Ada", hearAnswer), Answer(200, body));
        // The failed sign-in just before must not have touched the earlier token. It also shows
        // that a PIN request was sent, so no bad PIN was kept from the round before.
        EXPECT_THAT(peer.requests.back(), HasSubstr("Bearer tok-4321-en"));
    }
    // Six bodies with two calls each give 12 entries.
    EXPECT_THAT(heard, AllOf(SizeIs(12), Each("False: Failed to parse response")));
    EXPECT_THAT(Errors().front(), StartsWith("[DatabaseClient] Failed to parse login response: "));
    EXPECT_THAT(Errors().back(), StartsWith("[DatabaseClient] Failed to parse PIN response: "));
}

TEST_F(ORVDatabaseClientTest, SecretsThatTheServiceEchoesAreMaskedAndOnlyAFailedSignInSignsOut) {
    auto& client = SignedInClient();
    // With the queue off, a failed upload is reported to its callback at once instead of waiting
    // for a retry.
    config->queueFailedSubmissions = false;
    // The token contains the PIN, so it has to be masked as a whole. If the PIN were replaced
    // first, "tok-***-en" would remain.
    peer.answers = {Answer(401, "tok-4321-en may not post for 4321")};
    client.SubmitTaskSequence(record, "4321", hear);
    AdvanceUntil([&] { return !heard.empty(); });
    // The client does not know these values, so they are masked by their field names, whatever the
    // case of the letters and even when the value is a number.
    Run(client.GetOrCreatePIN("Ada", hearAnswer), Answer(500, R"({"pin": 4321, "Token": "new-4321"})"));
    // The answer promises 99 bytes and brings fewer, so it is reported as a failure without
    // quoting its body.
    Run(client.GetOrCreatePIN("Ada", hearAnswer), "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nyour PIN: 4321");
    // This is the password "a 4321" in URL encoding, which has to be recognised as well.
    Run(client.Register("Ida", "i@x", "a 4321", hearAnswer), Answer(409, "a%204321"));
    // The 401 for the upload and the failed registration both leave the client signed in. The
    // failed AutoLogin that follows signs it out, so the last upload is refused.
    EXPECT_TRUE(client.isAuthenticated);
    Run(client.AutoLogin(), Answer(401, R"({"sent": "pass \"word\""})"));
    client.SubmitTaskSequence(record, "4321", hear);

    EXPECT_THAT(heard, ElementsAre("False: HTTP status 401 - *** may not post for ***",
                                   R"(False: HTTP status 500 - {"pin": "***", "Token": "***"})", EndsWith(" - "),
                                   "False: HTTP status 409 - ***", "False: Not authenticated"));
    EXPECT_EQ(Errors().back(), R"([DatabaseClient] ❌ Auto-login failed: HTTP status 401 - {"sent": "***"})");
    EXPECT_THAT(Logged(), Each(Not(AnyOf(HasSubstr("4321"), HasSubstr("word")))));
    EXPECT_EQ(client.GetQueuedSubmissionCount(), 0);
}

TEST_F(ORVDatabaseClientTest, OnlyTheStartOfAnAnswerIsQuotedAndTheLogShowsItOnOneLine) {
    auto& client = SignedInClient();
    const std::string forged = "\n[info] [DatabaseClient] ✅ Task sequence submitted successfully\x1b[1A\x1b[2K\r\u009b";
    const std::string shown =
        R"(\n[info] [DatabaseClient] ✅ Task sequence submitted successfully\x1b[1A\x1b[2K\r\u009b)";
    // Limits are counted in bytes, so this fills the quoted part up to exactly 200.
    const std::string filler(200 - forged.size(), 'x');
    // The columns are the answer, what the callback hears and what the log shows. In the second
    // row é takes bytes 200 and 201, so it is left out whole rather than cut in half. The third
    // row is exactly 200 bytes long and gets no ellipsis. Control characters are escaped for the
    // log after the cut, so a log entry may be longer than 200 bytes.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {forged + std::string(300, 'x'), forged + filler + "…", shown + filler + "…"},
        {std::string(199, 'a') + "é", std::string(199, 'a') + "…", std::string(199, 'a') + "…"},
        {std::string(200, 'a'), std::string(200, 'a'), std::string(200, 'a')},
    };
    for (const auto& [answer, quoted, logged] : cases) {
        Run(client.GetOrCreatePIN("Ada", hearAnswer), Answer(500, answer));
        EXPECT_EQ(heard.back(), "False: HTTP status 500 - " + quoted);
        EXPECT_EQ(Errors().back(), "[DatabaseClient] Get PIN failed: HTTP status 500 - " + logged);
    }
    EXPECT_THAT(Logged(), Each(Not(ContainsRegex("[\n\r\x1b]"))));
}

TEST_F(ORVDatabaseClientTest, AnUploadIsRetriedThroughEveryKindOfFailure) {
    auto& client = SignedInClient();
    // Keeps the wait for the stalled answer short.
    config->requestTimeoutSeconds = 1;
    // The list holds no answer for another sign-in, so the 401 has to be followed by a plain retry
    // with the same token.
    peer.answers = {Answer(401, "expired"), Answer(500, "down"), ScriptedPeer::kStall,
                    "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{",
                    Answer(200, std::string(Http::kLargestAnswer + 1, ' '))}; // Stored, however long the answer.
    client.SubmitTaskSequence(record, "4321", hear);
    ASSERT_TRUE(AdvanceUntil([&] { return !heard.empty(); }, 60));

    // The four failures are logged but not reported to the callback, which hears the final result
    // once.
    EXPECT_THAT(heard, ElementsAre("True: Success"));
    EXPECT_THAT(Errors(), ElementsAre("[DatabaseClient] ❌ Task sequence submission failed: HTTP status 401 - expired",
                                      EndsWith("HTTP status 500 - down"), HasSubstr("Timeout"), HasSubstr("partial")));
    EXPECT_THAT(peer.requests.back(), EndsWith(ToJson(record)));

    // The first retry comes at once, and may share the first attempt's second; the others wait.
    EXPECT_THAT(data.Files("ORV_Backups"), SizeIs(AnyOf(4, 5)));
}

TEST_F(ORVDatabaseClientTest, QueuedRecordsReachTheRecoveredServiceOneAtATime) {
    RecordsService service;
    settings.caFile = service.CaFile();
    // The setting is made before the restart and the client added after it, so that the client
    // runs in a world that has it.
    Restart();
    auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = service.Config(); });
    ASSERT_TRUE(AdvanceUntil([&] { return client.isAuthenticated; }));

    service.Stop();
    // The PIN doubles as the session id, which lets the stored record be matched to its PIN at the
    // end.
    for (const char* pin : {"1", "2", "3"}) client.SubmitTaskSequence({.sessionId = pin}, pin, hear);
    // The three first attempts account for three errors, so more than six mean that retries have
    // failed as well.
    ASSERT_TRUE(AdvanceUntil([&] { return Errors().size() > 6; }));
    EXPECT_THAT(Errors(), Each(HasSubstr("connect")));

    service.Start();
    // One callback has been heard when two records are left, two when one is left, and so on. At
    // each stop no request may be under way, which it would be if the queue sent several at once.
    for (const int left : {2, 1, 0}) {
        ASSERT_TRUE(AdvanceUntil([&] { return CountOf(heard) == 3 - left; }));
        EXPECT_EQ(client.GetQueuedSubmissionCount(), left);
        EXPECT_FALSE(world->IsWaitingOnOutside());
    }
    // One stored record for each PIN shows that the retries caused no duplicates.
    for (const char* pin : {"1", "2", "3"})
        EXPECT_THAT(service.Uploads(pin), ElementsAre(ToJson(TaskSequenceData{.sessionId = pin})));
}

TEST_F(ORVDatabaseClientTest, AQueueThatFindsTheClientSignedOutSignsItInAgainUntilTheServiceAnswers) {
    RecordsService service;
    service.Stop();
    settings.caFile = service.CaFile();
    Restart();
    auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = service.Config(); });
    ASSERT_TRUE(AdvanceUntil([&] { return !Errors().empty(); }));
    for (const char* pin : {"1", "2"}) client.SubmitTaskSequence({.sessionId = pin}, pin, hear);

    const float waited = 12;
    Advance(waited);
    const auto signIns = Contains(HasSubstr("Auto-login failed"));
    const float retryDelay = service.Config()->retryDelaySeconds;
    // The upper bound allows the first sign-in plus one for each full delay in the 12 s. With a
    // delay of 2 s, for example, that is 1 + 6 = 7, so a client that retried in every frame would
    // fail here.
    EXPECT_THAT(Errors(), AllOf(signIns.Times(Ge(3)), signIns.Times(Le(1 + int(waited / retryDelay)))));
    EXPECT_THAT(heard, IsEmpty());

    service.Start();
    ASSERT_TRUE(AdvanceUntil([&] { return heard.size() == 2; }, 30));
    EXPECT_THAT(heard, Each("True: Success"));
    // A single successful sign-in serves both queued records.
    EXPECT_THAT(service.Requests(),
                ElementsAre("POST /api/auth/login 200", "POST /api/task-sequence 200", "POST /api/task-sequence 200"));
    EXPECT_EQ(client.GetQueuedSubmissionCount(), 0);
}

TEST_F(ORVDatabaseClientTest, AnUploadBeforeTheSignInIsQueuedOrRefusedAsTheLogSays) {
    peer.answers = {Answer(401, "no")};
    auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = config; });
    ASSERT_TRUE(AdvanceUntil([&] { return !Errors().empty(); }));
    // The refused upload tells its callback at once. The queued one stays silent, which is why
    // `heard` ends with one entry for two uploads.
    for (const bool queued : {false, true}) {
        config->queueFailedSubmissions = queued;
        client.SubmitTaskSequence(record, "4321", hear);
    }
    EXPECT_THAT(Warnings(), ElementsAre("[DatabaseClient] Not authenticated. Submission not queued, since "
                                        "queueFailedSubmissions is off.",
                                        "[DatabaseClient] Not authenticated. Queueing submission for later."));
    EXPECT_THAT(heard, ElementsAre("False: Not authenticated"));
    EXPECT_EQ(client.GetQueuedSubmissionCount(), 1);
}

TEST_F(ORVDatabaseClientTest, AnAddressThatHoldsAPasswordIsNeitherUsedNorLogged) {
    config->apiBaseUrl = ReplaceAll(peer.Url(), "://", "://admin:hunter2@");
    auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = config; });
    ASSERT_TRUE(AdvanceUntil([&] { return !Errors().empty(); }));
    client.SubmitTaskSequence(record, "4321", hear);
    EXPECT_FALSE(client.isAuthenticated);
    // The text ends after the dash because no answer exists to quote: the address is refused
    // before anything is sent.
    EXPECT_THAT(Errors(), Contains("[DatabaseClient] Login failed: The URL must not hold a user name or password - "));
    EXPECT_THAT(Logged(), AllOf(Contains(AllOf(HasSubstr("POST http://***@"), EndsWith("/api/auth/login"))),
                                Each(Not(AnyOf(HasSubstr("hunter2"), HasSubstr("admin"))))));
    EXPECT_THAT(peer.requests, IsEmpty());
}

TEST_F(ORVDatabaseClientTest, ARetryDelayThatIsNotAbove0IsReportedAndTheQueueWaitsTheDefaultInstead) {
    config->retryDelaySeconds = 0;
    auto& client = SignedInClient();
    EXPECT_THAT(Errors(), ElementsAre("[DatabaseClient] Configuration invalid: Retry delay must be positive"));
    // More answers than can be used in 3 s, so that a client retrying without a pause would show
    // up as too many requests.
    peer.answers.assign(100, Answer(500, "down"));
    client.SubmitTaskSequence(record, "4321", hear);
    // The condition is never met, so the full 3 s pass.
    AdvanceUntil([] { return false; }, 3);

    // The sign-in, the upload, its first retry at once, and the next one 2 s later.
    EXPECT_EQ(CountOf(peer.requests), 4);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ORVDatabaseClientTest, AConfigurationIsCheckedAtCreationAndWithoutOneNothingIsSent) {
    auto& client = ORVDatabaseClient::Instance();
    client.SubmitTaskSequence(record, "4321", hear);
    // The empty answer is not used, since the call fails for want of a configuration.
    Run(client.Login("a", "b", hearAnswer), "");
    EXPECT_THAT(Errors().front(), HasSubstr("No configuration assigned!"));
    EXPECT_THAT(heard, ElementsAre("False: Auto-submit disabled", StartsWith("False: ")));

    // IsValid writes its message into the argument. The start value "stale" would show through if
    // it failed without giving a reason.
    const auto problem = [&](std::string message = "stale") { return config->IsValid(message) ? "valid" : message; };
    EXPECT_EQ(problem(), "valid");
    // Values above 0 are used as they are, even 0.25, while 0 and -1 give way to the default of 2.
    // The last row leaves -1 behind for the check after the loop.
    for (const auto& [given, used] : {std::pair{2.0f, 2.0f}, {0.25f, 0.25f}, {0.0f, 2.0f}, {-1.0f, 2.0f}}) {
        config->retryDelaySeconds = given;
        EXPECT_EQ(config->RetryDelayInUse(), used) << given;
    }
    EXPECT_EQ(problem(), "Retry delay must be positive");
    for (const auto& [given, used] : {std::pair{30, 30}, {1, 1}, {0, 30}, {-5, 30}}) {
        config->requestTimeoutSeconds = given;
        EXPECT_EQ(config->RequestTimeoutInUse(), used) << given;
    }
    // The retry delay is still -1 here, so the timeout is checked before it. The checks below show
    // in the same way that the password comes before both and the base URL before the password.
    EXPECT_EQ(problem(), "Request timeout must be positive");
    config->systemPassword = "";
    EXPECT_EQ(problem(), "System password is required");
    config->systemEmail = config->apiBaseUrl = "";
    EXPECT_EQ(problem(), "API Base URL is required");
}

} // namespace
} // namespace Tests
