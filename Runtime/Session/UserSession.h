#pragma once

#include <string>

#include "Engine/Core/DateTime.h"
#include "Engine/Types/Type.h"

namespace ORV {

enum class AuthenticationState { NotAuthenticated, Authenticating, Authenticated, Error };

/// Who is signed in. A later sign-in changes the same record, so a listener that keeps it stays current.
struct UserSession {
    std::string username;
    std::string sessionId;
    Engine::DateTime sessionStartTime = Engine::DateTime::Now();
    bool isNetworkHost = false;
    AuthenticationState authState = AuthenticationState::NotAuthenticated;

    /// In seconds.
    double GetSessionDuration() const { return Engine::DateTime::Now() - sessionStartTime; }

    static void Describe(Engine::Type<UserSession>& type);
};

} // namespace ORV
