#pragma once

#include <string>

#include "Engine/Types/Type.h"

// What the learning-records service is asked and what it answers, apart from the upload itself.
namespace ORV {

namespace ServicePath {

inline constexpr const char* kLogin = "/api/auth/login";
inline constexpr const char* kSignUp = "/api/auth/signup";
inline constexpr const char* kPIN = "/api/auth/pin";
inline constexpr const char* kUpload = "/api/task-sequence";

} // namespace ServicePath

struct LoginRequest {
    std::string email;
    std::string password;

    static void Describe(Engine::Type<LoginRequest>& type);
};

struct RegisterRequest {
    std::string name;
    std::string email;
    std::string password;

    static void Describe(Engine::Type<RegisterRequest>& type);
};

struct UserData {
    std::string id;
    std::string name;
    std::string email;

    static void Describe(Engine::Type<UserData>& type);
};

/// Answers both a sign-in and a sign-up.
struct LoginResponse {
    std::string token;
    UserData user;

    static void Describe(Engine::Type<LoginResponse>& type);
};

struct PINResponse {
    std::string pin;

    static void Describe(Engine::Type<PINResponse>& type);
};

} // namespace ORV
