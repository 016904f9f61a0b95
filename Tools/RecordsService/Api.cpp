#include "Tools/RecordsService/Api.h"

#include <iostream>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Services/Http.h"
#include "Engine/Types/Records.h"
#include "Runtime/Reporting/TaskSequenceData.h"
#include "Tools/RecordsService/Crypto.h"

namespace Records {

using namespace Engine;
using namespace ORV;

namespace {

constexpr int kNonceDigits = 20;
constexpr int kPINDigits = 10; // Longer than a roster's, so that an issued one is nobody else's.

struct Refusal : std::runtime_error {
    Refusal(int status, const char* reason) : std::runtime_error(reason), status(status) {}

    int status;
};

/// The status and the body of the answer to a request that `handle` deals with.
template <class Handle>
std::pair<int, std::string> Answer(Handle handle) {
    const auto failure = [](int status, const char* reason) {
        return std::pair(status, Json(Json::Object{{"error", Json(reason)}}).Dump());
    };
    try {
        return {200, handle()};
    } catch (const Refusal& refusal) {
        return failure(refusal.status, refusal.what());
    } catch (const JsonError& error) {
        return failure(400, error.what());
    } catch (const FileError&) {
        return failure(500, "The record cannot be stored"); // The error's own text holds the PIN.
    }
}

} // namespace

Api::Api(std::string recordsFolder, std::string signingKey, const RegisterRequest& systemAccount)
    : recordsFolder(std::move(recordsFolder)), signingKey(std::move(signingKey)) {
    AddAccount(systemAccount);
}

void Api::ServeOn(httplib::Server& server) {
    const auto handler = [this](std::string (Api::*handle)(const httplib::Request&)) {
        return [this, handle](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(turn);
            const auto [status, body] = Answer([&] { return (this->*handle)(request); });
            response.status = status;
            response.set_content(body, "application/json");
            // The path is decoded, so one that it does not serve may hold anything.
            std::cout << request.method << ' ' << EscapeControls(request.path) << ' ' << status << std::endl;
        };
    };
    server.Post(ServicePath::kLogin, handler(&Api::Login));
    server.Post(ServicePath::kSignUp, handler(&Api::SignUp));
    server.Get(ServicePath::kPIN, handler(&Api::IssuePIN));
    server.Post(ServicePath::kUpload, handler(&Api::KeepUpload));
    // Any other path, after those, so that it too is answered and logged. Unlike `.`, this takes a line break.
    constexpr const char* kAnyPath = R"([\s\S]*)";
    server.Get(kAnyPath, handler(&Api::NotServed));
    server.Post(kAnyPath, handler(&Api::NotServed));
}

std::string Api::NotServed(const httplib::Request&) { throw Refusal(404, "Nothing is served here"); }

std::string Api::Login(const httplib::Request& request) {
    const auto [email, password] = FromJson<LoginRequest>(request.body);
    const auto found = accounts.find(email);
    if (found == accounts.end() || !SameSecret(SignPassword(password), found->second.signedPassword))
        throw Refusal(401, "Wrong e-mail address or password");
    return Welcome(found->second);
}

std::string Api::SignUp(const httplib::Request& request) {
    return Welcome(AddAccount(FromJson<RegisterRequest>(request.body)));
}

/// The request names no student, so each gets a new PIN, which the client remembers.
std::string Api::IssuePIN(const httplib::Request& request) {
    RequireToken(request);
    return ToJson(PINResponse{RandomDigits(kPINDigits)}, JsonStyle::Compact);
}

std::string Api::KeepUpload(const httplib::Request& request) {
    RequireToken(request);
    const std::string pin = request.get_param_value("pin");
    if (pin.empty()) throw Refusal(400, "The request names no PIN");
    FromJson<TaskSequenceData>(request.body); // Only to refuse what is no record: the body is kept as it came.

    const auto path = [&](int number) {
        return Format("{0}/pin-{1}/{2:000000}.json", recordsFolder, PercentEncode(pin), number);
    };
    int number = 1;
    while (Disk::IsFile(path(number))) ++number;
    Disk::Write(path(number), request.body, Disk::Access::OwnerOnly);
    return "{}";
}

const Api::Account& Api::AddAccount(const RegisterRequest& wanted) {
    if (wanted.email.empty() || wanted.password.empty())
        throw Refusal(400, "An account needs an address and a password");
    const UserData user{ToText(accounts.size() + 1), wanted.name, wanted.email};
    const auto [place, isNew] = accounts.try_emplace(wanted.email, Account{user, SignPassword(wanted.password)});
    if (!isNew) throw Refusal(409, "That e-mail address is taken");
    return place->second;
}

std::string Api::SignPassword(const std::string& password) const { return Sign(signingKey, "password " + password); }

std::string Api::Welcome(const Account& account) const {
    return ToJson(LoginResponse{TokenFor(RandomDigits(kNonceDigits)), account.user}, JsonStyle::Compact);
}

std::string Api::TokenFor(const std::string& nonce) const { return nonce + "." + Sign(signingKey, "token " + nonce); }

void Api::RequireToken(const httplib::Request& request) const {
    const std::string scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    if (!header.starts_with(scheme) ||
        !SameSecret(header, scheme + TokenFor(header.substr(scheme.size(), kNonceDigits))))
        throw Refusal(401, "The token is not accepted");
}

} // namespace Records
