#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Service.h"

namespace Engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers; ///< Names and values, sent in this order.
    std::string body;                                         ///< Of a post; sent as it is.
    int timeoutSeconds = 30;                                  ///< In real time; no limit unless it is above 0.

    /// Whether the caller reads only whether the request succeeded. Then an answer too large to keep does not
    /// fail it: the body is left empty.
    bool bodyIsIgnored = false;
};

/// The outcome of a request, once it is done.
class HttpResponse final : public AsyncOperation {
public:
    /// Whether a whole answer came, with a status of 2xx.
    bool Succeeded() const { return IsDone() && error.empty(); }

    /// Why it failed. Never quotes the request or the answer.
    const std::string& Error() const { return error; }

    /// The answer's body, whatever its status; empty unless all of it came.
    const std::string& Text() const { return text; }

private:
    friend class Http;

    std::string error;
    std::string text;
};

/// Web requests that no frame waits for. Certificates and host names are verified, TLS is 1.2 or later
/// even where the system would allow less, redirects are not followed, and plain `http` goes to this
/// machine only. A request whose security settings are refused fails without being sent.
class Http final : public Service {
public:
    /// In bytes; a larger answer fails the request, unless its body is ignored.
    static constexpr std::size_t kLargestAnswer = 1 << 20;

    Http();
    ~Http() override;

    /// The response is done at the start of a later frame, even when the request is refused: for a URL that
    /// is not valid or not allowed, a header that holds a line break, or a security setting that is refused.
    std::shared_ptr<HttpResponse> Send(const HttpRequest& request);

    bool IsWaitingOnOutside() const override { return !transfers.empty(); }

private:
    class Transfer;

    void OnFrameStart() override;

    std::unique_ptr<void, void (*)(void*)> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

/// Why `Http::Send` refuses a request to `url`: it is not a URL, it is neither `https` nor plain `http` to
/// this machine, or it holds a user name or password. Empty when the request may be sent.
std::string RefusalOf(const std::string& url);

/// `url` fit to be shown: a user name and password in it, valid or not, read as "***".
std::string WithoutUserInfo(std::string_view url);

/// `text` as a value in a URL's query.
std::string PercentEncode(std::string_view text);

} // namespace Engine
