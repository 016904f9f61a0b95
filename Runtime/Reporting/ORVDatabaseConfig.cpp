#include "Runtime/Reporting/ORVDatabaseConfig.h"

namespace ORV {

using namespace Engine;

bool ORVDatabaseConfig::IsValid(std::string& errorMessage) const {
    if (apiBaseUrl.empty()) errorMessage = "API Base URL is required";
    else if (systemEmail.empty()) errorMessage = "System email is required";
    else if (systemPassword.empty()) errorMessage = "System password is required";
    else if (requestTimeoutSeconds <= 0) errorMessage = "Request timeout must be positive";
    else if (!(retryDelaySeconds > 0)) errorMessage = "Retry delay must be positive";
    else errorMessage.clear();
    return errorMessage.empty();
}

int ORVDatabaseConfig::RequestTimeoutInUse() const {
    return requestTimeoutSeconds > 0 ? requestTimeoutSeconds : ORVDatabaseConfig().requestTimeoutSeconds;
}

float ORVDatabaseConfig::RetryDelayInUse() const {
    return retryDelaySeconds > 0 ? retryDelaySeconds : ORVDatabaseConfig().retryDelaySeconds;
}

std::string ORVDatabaseConfig::GetEndpoint(std::string_view path) const {
    std::string_view base = apiBaseUrl;
    while (base.ends_with('/')) base.remove_suffix(1);
    while (path.starts_with('/')) path.remove_prefix(1);
    return Format("{0}/{1}", base, path);
}

void ORVDatabaseConfig::Describe(Type<ORVDatabaseConfig>& type) {
    type.Menu("ORV/Database Config", "ORVDatabaseConfig");

    type.Group("API Configuration");
    type.Field("apiBaseUrl", &ORVDatabaseConfig::apiBaseUrl).Tooltip("Base URL for the Orvanta API");

    type.Group("System Authentication");
    type.Field("systemEmail", &ORVDatabaseConfig::systemEmail).Tooltip("System account email for JWT authentication");
    type.Field("systemPassword", &ORVDatabaseConfig::systemPassword).Tooltip("System account password");

    type.Group("Connection Settings");
    type.Field("requestTimeoutSeconds", &ORVDatabaseConfig::requestTimeoutSeconds)
        .Tooltip("Request timeout in seconds");
    type.Field("maxRetryAttempts", &ORVDatabaseConfig::maxRetryAttempts)
        .Tooltip("Number of retry attempts for failed requests");
    type.Field("retryDelaySeconds", &ORVDatabaseConfig::retryDelaySeconds)
        .Tooltip("Delay between retry attempts in seconds");

    type.Group("Features");
    type.Field("autoSubmitEnabled", &ORVDatabaseConfig::autoSubmitEnabled)
        .Tooltip("Enable automatic submission to database");
    type.Field("queueFailedSubmissions", &ORVDatabaseConfig::queueFailedSubmissions)
        .Tooltip("Queue failed submissions for later retry");
    type.Field("saveLocalBackup", &ORVDatabaseConfig::saveLocalBackup).Tooltip("Save submissions locally as backup");

    type.Group("Debug");
    type.Field("verboseLogging", &ORVDatabaseConfig::verboseLogging).Tooltip("Enable detailed API logging");
    type.Field("testMode", &ORVDatabaseConfig::testMode).Tooltip("Use test/sandbox mode (if API supports it)");

    type.Operation("GetEndpoint", &ORVDatabaseConfig::GetEndpoint);
}

} // namespace ORV
