/*
 * Checks what the HTTP service sends, what it refuses to send and how it reports failure.
 * ScriptedPeer plays the server, giving its queued answers in turn and recording the requests it
 * receives, while RecordsService stands in where certificates matter. Responses finish only as the
 * world advances, so tests wait with AdvanceUntil, mostly through Fetch. An empty list of recorded
 * requests is the proof that nothing left the client.
 */
#include "Engine/Services/Http.h"

#include "Engine/Core/Text.h"
#include "Tests/Support/RecordsService.h"
#include "Tests/Support/ScriptedPeer.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class HttpTest : public WorldTest {
protected:
    // Even a request refused at once must not be done when Send returns, so callers see one order
    // of events. The last check expects nothing else in flight, so a test with a stalled request
    // cannot use this helper.
    std::shared_ptr<HttpResponse> Fetch(const HttpRequest& request) {
        auto response = Use<Http>().Send(request);
        EXPECT_FALSE(response->IsDone());
        EXPECT_TRUE(AdvanceUntil([&] { return response->IsDone(); }));
        EXPECT_FALSE(world->IsWaitingOnOutside());
        return response;
    }
};

TEST_F(HttpTest, RequestsInFlightTogetherDoNotHoldEachOtherUp) {
    auto& peer = Use<ScriptedPeer>();
    // No answer is queued yet, so this request reaches the peer and then stays open for the rest
    // of the test.
    const auto stalled = Use<Http>().Send({.url = peer.Url()});
    ASSERT_TRUE(AdvanceUntil([&] { return !peer.requests.empty(); }));

    peer.answers = {ScriptedPeer::Answer(201, "kept")};
    // The length is given because the text holds a zero byte: two bytes for é, the zero and z make
    // 4. Without it the body would end after é.
    const std::string body("é\0z", 4);
    const auto answered = Use<Http>().Send({.method = HttpRequest::Method::Post, .url = peer.Url(), .body = body});
    ASSERT_TRUE(AdvanceUntil([&] { return answered->Succeeded(); }));
    EXPECT_EQ(answered->Text(), "kept");
    EXPECT_THAT(peer.requests.back(), EndsWith("\r\n\r\n" + body));
    EXPECT_FALSE(stalled->IsDone());
    EXPECT_TRUE(world->IsWaitingOnOutside());
}

TEST_F(HttpTest, UnsafeRequestsAreNeverSentAndRedirectsNeverFollowed) {
    auto& peer = Use<ScriptedPeer>();
    // The second URL only begins like a loopback address, and in the third "localhost" is a user
    // name before the real host. Cases built on peer.Url() pass the check of the scheme, so they
    // reach the later checks. A line break in a URL or header could otherwise add a header line of
    // its own.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = "http://records.example/?pin=4321"}, "The URL must begin with https"},
        {{.url = "http://127.0.0.1.records.example"}, "The URL must begin with https"},
        {{.url = "http://localhost@records.example"}, "The URL must begin with https"},
        {{.url = "file://localhost/etc/hosts"}, "The URL must begin with https"},
        {{.url = ReplaceAll(peer.Url(), "://", "://admin:secret@")}, "The URL must not hold a user name or password"},
        {{.url = ReplaceAll(peer.Url(), "://", "://:secret@")}, "The URL must not hold a user name or password"},
        {{.url = ReplaceAll(peer.Url(), "://", "://admin@")}, "The URL must not hold a user name or password"},
        {{.url = ""}, "The URL is not valid"},
        {{.url = peer.Url() + "/\r\nX: y"}, "The URL is not valid"},
        {{.url = peer.Url(), .headers = {{"Authorization", "Bearer a\nX: y"}}}, "A header holds a line break"}};
    for (const auto& [request, error] : cases) EXPECT_EQ(Fetch(request)->Error(), error) << request.url;
    EXPECT_THAT(peer.requests, IsEmpty());

    // The target is the same peer, so a client that followed the redirect would be seen as a
    // second request.
    peer.answers = {"HTTP/1.1 307 Moved\r\nLocation: " + peer.Url() + "/next\r\nContent-Length: 0\r\n\r\n"};
    EXPECT_EQ(Fetch({.url = peer.Url()})->Error(), "HTTP status 307");
    EXPECT_THAT(peer.requests, SizeIs(1));
}

TEST_F(HttpTest, AnAnswerTooLargeToKeepFailsOnlyARequestThatReadsIt) {
    auto& peer = Use<ScriptedPeer>();
    // One byte over the limit is the smallest answer that must be refused.
    const std::string large(Http::kLargestAnswer + 1, 'x');
    for (const bool ignored : {false, true}) {
        peer.answers = {ScriptedPeer::Answer(200, large), ScriptedPeer::Answer(500, large)};
        const auto stored = Fetch({.url = peer.Url(), .bodyIsIgnored = ignored});
        const auto refused = Fetch({.url = peer.Url(), .bodyIsIgnored = ignored});
        // When the body is read, its size decides the error, even for status 500. When it is
        // ignored, only the status counts: 200 gives no error and 500 gives its own. No part of
        // the body is kept either way.
        EXPECT_EQ(stored->Error(), ignored ? "" : "The answer is too large") << ignored;
        EXPECT_EQ(refused->Error(), ignored ? "HTTP status 500" : "The answer is too large") << ignored;
        EXPECT_EQ(stored->Text() + refused->Text(), "") << ignored;
    }
}

TEST_F(HttpTest, APeerHearsNothingUnlessItsCertificateIsTrustedAndNamesIt) {
    const RecordsService service;
    const RecordsService impostor;
    const auto errorFrom = [&](const char* host, const RecordsService& peer) {
        return Fetch({.url = Format("https://{0}:{1}/api/auth/pin", host, peer.Port())})->Error();
    };
    // No CA file is set yet, so the service's certificate has no known issuer.
    EXPECT_THAT(errorFrom("127.0.0.1", service), HasSubstr("certificate"));

    settings.caFile = service.CaFile();
    Restart();
    // Only the CA of the first service is known now. The other one fails on its issuer, and the
    // next call fails on a host name that the certificate does not cover.
    EXPECT_THAT(errorFrom("127.0.0.1", impostor), HasSubstr("certificate"));
    EXPECT_THAT(errorFrom("other.localhost", service), HasSubstr("certificate"));
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    EXPECT_THAT(service.Requests(), IsEmpty());
    // A status shows that the handshake succeeded and the request got through, so the failures
    // above were not due to an unreachable service.
    EXPECT_EQ(errorFrom("localhost", service), "HTTP status 401");
}

TEST_F(HttpTest, ARequestThatCannotBeGivenItsSecuritySettingsIsNeverSent) {
    settings.caFile = std::string(8'000'001, 'x'); // Longer than any option text that libcurl takes.
    Restart();
    auto& peer = Use<ScriptedPeer>();
    // The peer is ready to answer with success, so the error can only come from the client, before
    // it sends.
    peer.answers = {ScriptedPeer::Answer(200, "")};
    EXPECT_THAT(Fetch({.url = peer.Url()})->Error(), StartsWith("A security setting was refused: "));
    EXPECT_THAT(peer.requests, IsEmpty());
}

} // namespace
} // namespace Tests
