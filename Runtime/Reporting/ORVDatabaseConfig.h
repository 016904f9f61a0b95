#pragma once

#include <string>
#include <string_view>

#include "Engine/Types/Type.h"

namespace ORV {

/// Where the learning-records service is, the account that the application uses there, and what becomes
/// of an upload that fails.
class ORVDatabaseConfig final : public Engine::Asset {
public:
    std::string apiBaseUrl = "https://127.0.0.1:8743";

    std::string systemEmail;
    std::string systemPassword;

    int requestTimeoutSeconds = 30;
    int maxRetryAttempts = 3; ///< Not read: the queue retries without limit.
    float retryDelaySeconds = 2;

    bool autoSubmitEnabled = true;
    bool queueFailedSubmissions = true;
    bool saveLocalBackup = true;

    bool verboseLogging = false;
    bool testMode = false; ///< Not read.

    /// `requestTimeoutSeconds` when it is above 0, and otherwise the default: no request waits for ever.
    int RequestTimeoutInUse() const;

    /// `retryDelaySeconds` when it is above 0, and otherwise the default: the queue never retries every frame.
    float RetryDelayInUse() const;

    /// `errorMessage` becomes the first thing that is wrong, or empty.
    bool IsValid(std::string& errorMessage) const;

    /// The base URL and `path`, with exactly one slash between them.
    std::string GetEndpoint(std::string_view path) const;

    static void Describe(Engine::Type<ORVDatabaseConfig>& type);
};

} // namespace ORV
