#include "Runtime/Reporting/ServiceMessages.h"

namespace ORV {

using namespace Engine;

void LoginRequest::Describe(Type<LoginRequest>& type) {
    type.Field("email", &LoginRequest::email);
    type.Field("password", &LoginRequest::password);
}

void RegisterRequest::Describe(Type<RegisterRequest>& type) {
    type.Field("name", &RegisterRequest::name);
    type.Field("email", &RegisterRequest::email);
    type.Field("password", &RegisterRequest::password);
}

void UserData::Describe(Type<UserData>& type) {
    type.Field("id", &UserData::id);
    type.Field("name", &UserData::name);
    type.Field("email", &UserData::email);
}

void LoginResponse::Describe(Type<LoginResponse>& type) {
    type.Field("token", &LoginResponse::token);
    type.Field("user", &LoginResponse::user);
}

void PINResponse::Describe(Type<PINResponse>& type) { type.Field("pin", &PINResponse::pin); }

} // namespace ORV
