#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "Runtime/Reporting/ServiceMessages.h"

namespace Records {

/// The four requests of the learning-records service, and 404 to any other. It answers one at a time.
class Api {
public:
    /// Tokens are signed with `signingKey` and not stored, so they outlast a restart: clients never renew one.
    Api(std::string recordsFolder, std::string signingKey, const ORV::RegisterRequest& systemAccount);

    void ServeOn(httplib::Server& server);

private:
    struct Account {
        ORV::UserData user;
        std::string signedPassword;
    };

    // Each gives the body of its answer, or throws.
    std::string Login(const httplib::Request& request);
    std::string SignUp(const httplib::Request& request);
    std::string IssuePIN(const httplib::Request& request);
    std::string KeepUpload(const httplib::Request& request);
    std::string NotServed(const httplib::Request& request);

    const Account& AddAccount(const ORV::RegisterRequest& wanted);
    std::string SignPassword(const std::string& password) const;
    std::string Welcome(const Account& account) const;
    std::string TokenFor(const std::string& nonce) const;
    void RequireToken(const httplib::Request& request) const;

    std::string recordsFolder;
    std::string signingKey;
    std::map<std::string, Account> accounts; ///< By e-mail address. Sign-ups last until the service stops.
    std::mutex turn;
};

} // namespace Records
