/*
 * Tests the records service from outside, over TLS and through its command line. The fixture
 * starts a service and then restarts the world with that service's certificate as its CA file; Ask
 * sends a request through the engine's Http and steps the world until the answer is there.
 * SlowClient goes round Http and speaks OpenSSL directly, since it has to leave a request
 * unfinished. The tests of starting up run further copies of the program and judge them by exit
 * status and output.
 */
#include "Tests/Support/RecordsService.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "Engine/Services/Http.h"
#include "Engine/Types/Records.h"
#include "Runtime/Reporting/ServiceMessages.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/Umask.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/RecordsService/Crypto.h"
#include "Tools/RecordsService/Limits.h"

namespace Tests {
namespace {

using namespace ORV;

/// A client that begins a request over TLS and then only sends a line of header now and then.
class SlowClient {
public:
    explicit SlowClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        SSL_set_fd(connection.get(), socket);
        EXPECT_EQ(SSL_connect(connection.get()), 1);
        // Only now, so that the connection and the handshake could simply block. From here on
        // IsCutOff can look for data without waiting for it.
        fcntl(socket, F_SETFL, O_NONBLOCK);
        // No blank line ends the headers, so the service has to go on waiting for the rest of the
        // request.
        Send("POST /api/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    // SSL_set_fd leaves the socket to its caller, so freeing the connection would not close it.
    ~SlowClient() { close(socket); }

    void SendLine() { Send("X-Slow: 1\r\n"); }

    /// Whether the service has ended the connection. It never answers before that.
    bool IsCutOff() const {
        char byte = 0;
        // A read that gives nothing has two meanings on a socket that does not block. If OpenSSL
        // only wants to read or write more, the connection is still open and merely quiet; any
        // other error means that it has ended.
        if (SSL_read(connection.get(), &byte, 1) > 0) return false;
        const int error = SSL_get_error(connection.get(), -1);
        return error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    }

private:
    void Send(std::string_view text) {
        // A connection that the service has just ended must not end the test with a signal.
        sigset_t pipeSignal, before;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
        // The look beforehand skips a connection known to have ended. The service can still end it
        // between the look and the write, which is why the signal is blocked as well.
        if (!IsCutOff()) SSL_write(connection.get(), text.data(), static_cast<int>(text.size()));
        // A blocked SIGPIPE stays pending and would strike as soon as the old mask came back. So
        // it is taken off first, with a zero timeout, as there is usually none to wait for.
        timespec none{};
        while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) continue;
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    // Declared after the context that it is made from, and so freed before it.
    std::unique_ptr<SSL, void (*)(SSL*)> connection{SSL_new(context.get()), SSL_free};
    int socket;
};

class RecordsServiceTest : public WorldTest {
protected:
    RecordsServiceTest() {
        // WorldTest's constructor has already started a world by now, without this setting. The
        // setting counts only for the world that Restart makes.
        settings.caFile = service.CaFile();
        Restart();
    }

    /// Without a body it is a GET.
    std::shared_ptr<HttpResponse> Ask(const std::string& path, const std::string& body, const std::string& token = {}) {
        // With no token the header still goes out, as "Bearer " with nothing after it; the tests
        // count on a 401 for that.
        auto response =
            Use<Http>().Send({.method = body.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post,
                              .url = config->GetEndpoint(path),
                              .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}},
                              .body = body});
        // The request moves on only while the world steps. After the default 30 seconds this gives
        // up without a failure of its own, and the caller's check of the response has to show it.
        AdvanceUntil([&] { return response->IsDone(); });
        return response;
    }

    std::string SignIn(const std::string& email, const std::string& password) {
        // The status is not looked at: a refused sign-in comes back as an empty token, which the
        // tests compare with "".
        return FromJson<LoginResponse>(Ask(ServicePath::kLogin, ToJson(LoginRequest{email, password}))->Text()).token;
    }

    const NoUmask umask; ///< Before the service starts, so that its modes are its own.
    RecordsService service;
    std::shared_ptr<ORVDatabaseConfig> config = service.Config();
};

TEST_F(RecordsServiceTest, ItChecksPasswordsTokensAndBodies) {
    EXPECT_EQ(SignIn(config->systemEmail, "guess"), "");
    EXPECT_EQ(SignIn("nobody@training.example", config->systemPassword), "");
    // The service's own account already has this address, so a second sign-up under it is a
    // conflict, whatever the name and password.
    EXPECT_EQ(Ask(ServicePath::kSignUp, ToJson(RegisterRequest{"X", config->systemEmail, "mine"}))->Error(),
              "HTTP status 409");
    EXPECT_TRUE(Ask(ServicePath::kSignUp, ToJson(RegisterRequest{"Ida", "ida@training.example", "hers"}))->Succeeded());

    const std::string token = SignIn("ida@training.example", "hers");
    const std::string upload = "/api/task-sequence?pin=1";
    EXPECT_EQ(Ask(upload, "{}", "x" + token.substr(1))->Error(), "HTTP status 401");
    EXPECT_EQ(Ask(ServicePath::kPIN, "")->Error(), "HTTP status 401");
    // The token is good in this request and the next, so they get past the 401 and are refused for
    // what they ask.
    EXPECT_EQ(Ask(upload, R"({"tasks": [)", token)->Error(), "HTTP status 400");
    EXPECT_EQ(Ask(ServicePath::kUpload, "{}", token)->Error(), "HTTP status 400");
    // Three uploads have been refused by now, and none may have left a file behind.
    EXPECT_THAT(service.folder.Files("records"), IsEmpty());

    // Two students must not end up sharing one.
    EXPECT_NE(Ask(ServicePath::kPIN, "", token)->Text(), Ask(ServicePath::kPIN, "", token)->Text());
}

TEST_F(RecordsServiceTest, ItsCertificateTokensAndRecordsOutlastARestartAndNoPINLeadsOutOfItsFolder) {
    const std::string token = SignIn(config->systemEmail, config->systemPassword);
    // Encoded, so that the slashes arrive as part of the PIN's value. Used as a path, this PIN
    // would climb two folders up from where it started.
    const std::string upload = "/api/task-sequence?pin=" + PercentEncode("/../../x");
    Ask(upload, R"({"userId": "first"})", token);
    EXPECT_EQ(service.Stop(), 0);
    service.Start();
    // The token and the world are those from before the restart. If the new process had forgotten
    // its tokens, or made another certificate than the one this world was given, this upload would
    // be missing below.
    Ask(upload, R"({"userId": "second"})", token);

    EXPECT_THAT(service.Uploads("/../../x"), ElementsAre(R"({"userId": "first"})", R"({"userId": "second"})"));
    using std::filesystem::perms;
    const auto modeOf = [&](const std::string& file) {
        return std::filesystem::status(service.folder.PathOf(file)).permissions();
    };
    const std::string record = service.folder.Files("records").front();
    // Files are 0600 and folders 0700. With no umask in force, a file or folder made with the
    // usual wide modes would show here as 0666 or 0777.
    EXPECT_EQ(modeOf("key.pem"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(modeOf(record), perms::owner_read | perms::owner_write);
    for (const std::string& folder : {std::string("records"), std::filesystem::path(record).parent_path().string()})
        EXPECT_EQ(modeOf(folder), perms::owner_all) << folder;
}

TEST_F(RecordsServiceTest, ItsLogShowsEachRequestOnALineOfItsOwnWhateverThePath) {
    Ask(ServicePath::kPIN, "");
    // Decoded, the path holds a line break, then text that would read as a log line of its own,
    // then a terminal's sequence for clearing the screen and a backslash. The log has to show all
    // of it escaped on one line, with the backslash doubled so that it cannot be mistaken for the
    // start of an escape.
    const auto unknown = Ask("/api/auth/pin%0D%0APOST%20/api/task-sequence%20200%1B%5B2J%5C", "{}");
    EXPECT_EQ(unknown->Error(), "HTTP status 404");
    EXPECT_THAT(service.Requests(), ElementsAre("GET /api/auth/pin 401",
                                                R"(POST /api/auth/pin\r\nPOST /api/task-sequence 200\x1b[2J\\ 404)"));
}

TEST_F(RecordsServiceTest, WhenItCannotStartItSaysWhyInOneSentence) {
    ORVDatabaseConfig remote = *config;
    remote.apiBaseUrl = "https://records.example:443";
    // The first asset has nothing wrong with it: it fails because the fixture's service already
    // listens on that port. The others fail by their content: a host that is not this machine, an
    // object without any settings, and JSON that breaks off after its first character.
    const std::pair<std::string, std::string> cases[] = {
        {AssetText(*config), Format("cannot listen on port {0}", service.Port())},
        {AssetText(remote), "apiBaseUrl must be https://127.0.0.1:PORT"},
        {"{}", "System email is required"},
        {"{", "line 1"}};
    for (const auto& [asset, reason] : cases) {
        const Outcome outcome = RunProgram({ProgramPath("orv-records"), "--data", data.Path(), "--config",
                                            content.Write("Service.asset.json", asset)});
        EXPECT_EQ(outcome.status, 1);
        // Exactly one line may be printed; the empty second element is what follows its line
        // break.
        EXPECT_THAT(outcome.Lines(""), ElementsAre(HasSubstr(reason), ""));
    }
}

TEST_F(RecordsServiceTest, ItStartsOnNoFolderKeyOrCertificateThatAnotherAccountCouldHavePutThere) {
    const bool superuser = geteuid() == 0; // Only the superuser can give a file to another account.
    const auto giveAway = [](const std::string& path) { ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0); };
    // Makes a real pair, so that a refusal comes from the owner or the kind of a file and not from
    // what is in it.
    const auto withKeys = [](const TempFolder& folder) {
        Records::MakeCertificate(folder.PathOf("certificate.pem"), folder.PathOf("key.pem"));
    };
    struct Case {
        const char* what;
        /// Gives the folder to serve and why it is refused.
        std::function<std::pair<std::string, std::string>(const TempFolder&)> plant;
        bool needsSuperuser;
    };
    const std::vector<Case> cases = {
        {"a folder that others may write to above it",
         [](const TempFolder& above) {
             // The folder to serve does not exist yet. What is wrong is its parent, where any
             // account could make a folder of that name first.
             std::filesystem::permissions(above.Path(), std::filesystem::perms::all);
             const std::string served = above.PathOf("service");
             return std::pair(served,
                              served + ": another account could put a folder in its place, through " + above.Path());
         },
         false},
        {"a key that is a link",
         [&](const TempFolder& folder) {
             withKeys(folder);
             // The key is moved aside and linked under its old name. The link thus leads to a good
             // key of the same user, and being a link is the only thing wrong with it.
             std::filesystem::rename(folder.PathOf("key.pem"), folder.PathOf("elsewhere.pem"));
             std::filesystem::create_symlink(folder.PathOf("elsewhere.pem"), folder.PathOf("key.pem"));
             return std::pair(folder.Path(), folder.PathOf("key.pem") + ": not a plain file of this user's own");
         },
         false},
        {"a folder of another account's",
         [&](const TempFolder& folder) {
             giveAway(folder.Path());
             return std::pair(folder.Path(), folder.Path() + ": another account's folder");
         },
         true},
        {"a key of another account's",
         [&](const TempFolder& folder) {
             withKeys(folder);
             giveAway(folder.PathOf("key.pem"));
             return std::pair(folder.Path(), folder.PathOf("key.pem") + ": not a plain file of this user's own");
         },
         true},
        {"a certificate of another account's",
         [&](const TempFolder& folder) {
             withKeys(folder);
             giveAway(folder.PathOf("certificate.pem"));
             return std::pair(folder.Path(),
                              folder.PathOf("certificate.pem") + ": not a plain file of this user's own");
         },
         true}};
    for (const auto& [what, plant, needsSuperuser] : cases) {
        // Run by an ordinary user, the test covers only the first two cases.
        if (needsSuperuser && !superuser) continue;
        // New for each case, since the plants change owners and modes that the next case must not
        // inherit.
        const TempFolder folder;
        const auto [served, reason] = plant(folder);
        // Bounded in time, should it start after all.
        const Outcome outcome = RunProgram({"timeout", "20", ProgramPath("orv-records"), "--data", served, "--port",
                                            "0", "--config", content.Write("Service.asset.json", AssetText(*config))});
        // `timeout` gives 124 when it has to end a program, so a 1 also shows that the service
        // stopped by itself. Port 0 takes any free port, so the fixture's service cannot be the
        // reason.
        EXPECT_EQ(outcome.status, 1) << what;
        EXPECT_THAT(outcome.output, HasSubstr(reason)) << what;
        // A refused start must not have begun to lay out its records either.
        EXPECT_THAT(folder.Files(), Each(Not(HasSubstr("records")))) << what;
    }
}

TEST_F(RecordsServiceTest, SlowRequestsAreCutOffAndLargeOnesRefusedSoThatTheOthersAreStillAnswered) {
    std::vector<std::unique_ptr<SlowClient>> slow;
    // One for each worker, so that none is left for the sign-in below.
    for (std::size_t count = 0; count < Records::kWorkers; ++count)
        slow.push_back(std::make_unique<SlowClient>(service.Port()));
    // Declared after `slow`, so that if the test leaves early, this thread is stopped and joined
    // before the clients it uses are destroyed.
    std::jthread dripping([&](const std::stop_token& stop) {
        // A line of header every second each, for longer than a request may last.
        for (int second = 0; second < 3 * Records::kLongestRequest.count() && !stop.stop_requested(); ++second) {
            // No client is ever silent for long, so a limit on silence alone would not end it;
            // only a limit on the whole request does.
            for (const auto& client : slow) client->SendLine();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1)); // So that they hold every worker.

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(
        Ask(ServicePath::kLogin, ToJson(LoginRequest{config->systemEmail, config->systemPassword}))->Succeeded());
    const auto waited = std::chrono::steady_clock::now() - start;
    // Half the limit and not all of it, because the slow requests began at least a second before
    // the clock did.
    EXPECT_GT(waited, Records::kLongestRequest / 2) << "the slow ones held every worker until they were cut off";
    EXPECT_LT(waited, Records::kLongestRequest + std::chrono::seconds(5));
    dripping.request_stop();
    // An SSL connection may be used by only one thread at a time, so IsCutOff can be called from
    // here only once the other thread has ended.
    dripping.join();
    // The answer came on the first worker freed; the last slow one started a little later, and ends so too.
    const auto allCutOff = [&] { return std::ranges::all_of(slow, &SlowClient::IsCutOff); };
    // Looks for up to 5 seconds, 50 times 100 milliseconds, and stops early once all have ended.
    for (int look = 0; look < 50 && !allCutOff(); ++look) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(slow, Each(Pointee(Property(&SlowClient::IsCutOff, true))));

    const std::string large(Records::kLargestRequest + 1, ' ');
    EXPECT_EQ(Ask(ServicePath::kLogin, large)->Error(), "HTTP status 413");
    // One byte shorter is exactly the largest size allowed. It gets past the check of size and is
    // refused only because spaces are no JSON, which shows that the limit itself is still
    // accepted.
    EXPECT_EQ(Ask(ServicePath::kLogin, large.substr(1))->Error(), "HTTP status 400");
}

} // namespace
} // namespace Tests
