/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. `Send` checks
 * and configures a `Transfer` and returns its response at once; `OnFrameStart` then moves all
 * transfers on, records how each ended and delivers the finished ones. A refused request takes the
 * same path with its outcome already set, so callers handle one kind of failure. The URL helpers
 * at the end decide what may be sent and make text fit to log or to put in a URL.
 */
#include "Engine/Services/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Engine/Core/Text.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

constexpr long kLongestTimeout = 24L * 60 * 60;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The `sv` suffix keeps the NUL in the set. NUL counts as a break because libcurl is given C
// strings, which would end there unnoticed.
bool IsOneLine(std::string_view text) { return text.find_first_of("\r\n\0"sv) == std::string_view::npos; }

// A part that the URL lacks gives an empty string. Lower case lets callers compare schemes and
// hosts directly.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? ToLower(text) : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace

/// One request, from `Send` until its response is done.
class Http::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
        // An outcome set here makes `HasEnded` true at once, yet the response finishes only in a
        // later `OnFrameStart`, never inside `Send`.
        outcome = Prepare(request);
        if (!outcome && curl_multi_add_handle(multi, easy.get()) != CURLM_OK) outcome = "The request cannot be made";
    }

    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Owns(const CURL* handle) const { return easy.get() == handle; }
    bool HasEnded() const { return outcome.has_value(); }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A write error comes from `Receive` returning 0. Redirects are not followed, so a 301
        // ends as an error like a 404, and both keep their body.
        if (result == CURLE_WRITE_ERROR) outcome = "The answer is too large";
        else if (result != CURLE_OK) outcome = curl_easy_strerror(result);
        else outcome = status / 100 == 2 ? "" : Format("HTTP status {0}", status);
        if (result != CURLE_OK || answerTooLarge) answer.clear();
    }

    void Deliver() {
        // Needs an outcome, so it is called only once `HasEnded` holds. The fields are filled
        // before `Finish`, for whoever it wakes.
        response->error = *outcome;
        response->text = std::move(answer);
        response->Finish();
    }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

private:
    /// Gives the reason when the request must not be sent.
    std::optional<std::string> Prepare(const HttpRequest& request) {
        if (std::string refused = RefusalOf(request.url); !refused.empty()) return refused;
        curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0);
        const bool local = IsLoopback(PartOf(url.get(), CURLUPART_HOST));

        for (const auto& [name, value] : request.headers) {
            if (!IsOneLine(name + value)) return "A header holds a line break";
            AddHeader(Format("{0}: {1}", name, value));
        }
        AddHeader("Expect:"); // Sends a large body without first asking whether it is welcome.

        Set(CURLOPT_HTTPHEADER, headers.get());
        // A negative timeout becomes 0, which libcurl takes as no limit; a longer one than a day
        // is cut to 86400 seconds.
        Set(CURLOPT_TIMEOUT, Clamp<long>(request.timeoutSeconds, 0, kLongestTimeout));
        Set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name lookup to end.
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        bodyIsIgnored = request.bodyIsIgnored;
        if (request.method == HttpRequest::Method::Post) {
            // The size must be set before the body: `CURLOPT_COPYPOSTFIELDS` copies at once and
            // would otherwise stop at the first NUL. The copy lets `request` go after `Send`.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }

        // A request that cannot be held to what it promises is not sent at all.
        CURLcode refused = CURLE_OK;
        // Every option is still tried, but the first failure is the one reported.
        const auto require = [&](CURLoption option, auto value) {
            if (const CURLcode result = Set(option, value); refused == CURLE_OK) refused = result;
        };
        require(CURLOPT_CURLU, url.get());
        require(CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
        // An empty string turns off even a proxy named in the environment, so a plain http request
        // to this machine does not leave it.
        if (local) require(CURLOPT_PROXY, "");
        if (const std::string& caFile = World::Current().settings.caFile; !caFile.empty()) {
            require(CURLOPT_CAINFO, caFile.c_str());
            // Without this, libcurl's default certificate folder could still be trusted beside the
            // given file.
            require(CURLOPT_CAPATH, nullptr);
        }
        if (refused != CURLE_OK) return Format("A security setting was refused: {0}", curl_easy_strerror(refused));
        return std::nullopt;
    }

    CURLcode Set(CURLoption option, auto value) { return curl_easy_setopt(easy.get(), option, value); }
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    /// An answer whose body is ignored may be of any size: what does not fit is let go.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& transfer = *static_cast<Transfer*>(destination);
        // Once set, the flag stays, so a small later piece is not appended after a gap. `count` is
        // the size in bytes, as libcurl's unit size is always 1.
        transfer.answerTooLarge |= transfer.answer.size() + count > kLargestAnswer;
        if (transfer.answerTooLarge) return transfer.bodyIsIgnored ? count : 0;
        transfer.answer.append(bytes, count);
        return count;
    }

    CURLM* multi;
    std::string answer;
    bool bodyIsIgnored = false;
    bool answerTooLarge = false;
    std::optional<std::string> outcome; ///< The error, which is empty for a success; nothing while in flight.
    // Declared before `easy` and so released after it, since the handle keeps pointers to the URL
    // and the header list.
    Owned<CURLU, curl_url_cleanup> url{curl_url()};
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

// Starts empty because `curl_global_init` must run before `curl_multi_init`; the deleter undoes
// the two in reverse.
Http::Http()
    : multi(nullptr, [](void* handle) {
          curl_multi_cleanup(handle);
          curl_global_cleanup();
      }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
}

Http::~Http() = default;

std::shared_ptr<HttpResponse> Http::Send(const HttpRequest& request) {
    return transfers.emplace_back(std::make_unique<Transfer>(multi.get(), request))->response;
}

void Http::OnFrameStart() {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->Owns(message->easy_handle)) transfer->End(message->data.result);
        }
    }

    // They leave the list first, since the routines that resume may send more.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers) {
        if (transfer->HasEnded()) ended.push_back(std::move(transfer));
    }
    // Moving a transfer out left a null in its slot.
    std::erase(transfers, nullptr);
    for (const auto& transfer : ended) transfer->Deliver();
}

std::string RefusalOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    if (!IsOneLine(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "The URL is not valid";
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && IsLoopback(PartOf(parsed.get(), CURLUPART_HOST))))
        return "The URL must begin with https";
    if (WithoutUserInfo(url) != url) return "The URL must not hold a user name or password";
    return "";
}

std::string WithoutUserInfo(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == url.npos ? 0 : scheme + 3;
    // The search stops where the path begins and takes the last @ before it, so a password that
    // holds one is hidden whole: "u:p@q@host/a@b" becomes "***@host/a@b".
    const std::size_t at = url.substr(0, url.find_first_of("/?#", start)).rfind('@');
    if (at == url.npos || at < start) return std::string(url);
    return Format("{0}***{1}", url.substr(0, start), url.substr(at));
}

// Works on bytes, so a UTF-8 é becomes %C3%A9. A slash becomes %2F, so pass one part of a URL, not
// a whole one.
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (Contains(kUnreserved, byte)) encoded += byte;
        else encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace Engine
