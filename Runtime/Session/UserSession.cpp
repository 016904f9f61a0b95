#include "Runtime/Session/UserSession.h"

namespace ORV {

using namespace Engine;

void UserSession::Describe(Type<UserSession>& type) {
    type.Field("username", &UserSession::username);
    type.Field("sessionId", &UserSession::sessionId);
    type.Field("sessionStartTime", &UserSession::sessionStartTime);
    type.Field("isNetworkHost", &UserSession::isNetworkHost);
    type.Field("authState", &UserSession::authState);

    type.Operation("GetSessionDuration", &UserSession::GetSessionDuration);
}

} // namespace ORV
