#include "Runtime/Reporting/ORVDatabaseClient.h"

#include "Engine/Core/Text.h"
#include "Engine/Services/Files.h"
#include "Engine/Types/Records.h"
#include "Runtime/Reporting/Secrets.h"
#include "Runtime/Reporting/ServiceMessages.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr float kAutoLoginDelay = 0.5f;
constexpr const char* kUnreadable = "Failed to parse response";
constexpr const char* kNotAuthenticated = "Not authenticated";
/// How much of a service's answer a message quotes: the answer is the service's to word.
constexpr std::size_t kLongestQuotedAnswer = 200;

HttpRequest PostOf(std::string json) {
    return {.method = HttpRequest::Method::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(json)};
}

HttpRequest Authorized(const std::string& token, HttpRequest request = {}) {
    request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

/// The one text that an answer is good for. Empty, and logged, when the answer cannot be read or lacks it.
template <class Answer>
std::string ReadAnswer(const std::string& text, std::string Answer::*wanted, std::string_view request, Logger log) {
    try {
        std::string value = FromJson<Answer>(text).*wanted;
        if (value.empty()) throw JsonError("the answer lacks what was asked for");
        return value;
    } catch (const JsonError& error) {
        log.Error("Failed to parse {0} response: {1}", request, Shorten(error.what(), kLongestQuotedAnswer));
        return {};
    }
}

} // namespace

Routine ORVDatabaseClient::Login(std::string email, std::string password, AnswerCallback callback) {
    const auto response = Send(ServicePath::kLogin, PostOf(ToJson(LoginRequest{email, password}, JsonStyle::Compact)));
    co_await response;
    if (response->Succeeded())
        co_return AcceptToken(response->Text(), "login", "✅ Login successful for " + email, callback);

    const std::string error = ErrorText(*response, {password});
    Log().Error("Login failed: {0}", error);
    isAuthenticated = false;
    callback(false, "", error);
}

Routine ORVDatabaseClient::Register(std::string name, std::string email, std::string password,
                                    AnswerCallback callback) {
    const RegisterRequest account{name, email, password};
    const auto response = Send(ServicePath::kSignUp, PostOf(ToJson(account, JsonStyle::Compact)));
    co_await response;
    if (response->Succeeded())
        co_return AcceptToken(response->Text(), "signup", "Registration successful for " + email, callback);

    const std::string error = ErrorText(*response, {password});
    Log().Error("Registration failed: {0}", error);
    callback(false, "", error);
}

Routine ORVDatabaseClient::AutoLogin() {
    co_await Seconds(kAutoLoginDelay);
    Verbose().Info("Attempting auto-login...");
    const AnswerCallback report(this, [this](bool success, const std::string&, const std::string& error) {
        if (success) Verbose().Info("✅ Auto-login successful");
        else Log().Error("❌ Auto-login failed: {0}", error);
    });
    const ORVDatabaseConfig settings = Settings();
    co_await Login(settings.systemEmail, settings.systemPassword, report);
}

void ORVDatabaseClient::ClearAuthentication() {
    isAuthenticated = false;
    jwtToken.clear();
    studentPINCache.Clear();
    Log().Info("Authentication cleared");
}

Routine ORVDatabaseClient::GetOrCreatePIN(std::string studentName, AnswerCallback callback) {
    if (!isAuthenticated) {
        Log().Error("Not authenticated. Cannot get PIN.");
        co_return callback(false, "", kNotAuthenticated);
    }
    if (const std::string* cached = studentPINCache.Find(studentName)) {
        Verbose().Info("Using cached PIN for {0}", studentName);
        co_return callback(true, std::string(*cached), "");
    }

    const std::string token = jwtToken;
    const auto response = Send(ServicePath::kPIN, Authorized(token));
    co_await response;
    if (!response->Succeeded()) {
        const std::string error = ErrorText(*response, {token});
        Log().Error("Get PIN failed: {0}", error);
        co_return callback(false, "", error);
    }

    const std::string pin = ReadAnswer(response->Text(), &PINResponse::pin, "PIN", Log());
    if (pin.empty()) co_return callback(false, "", kUnreadable);
    studentPINCache[studentName] = pin;
    Log().Info("✅ Got PIN for {0}", studentName);
    callback(true, pin, "");
}

RoutineWithResult<std::string> ORVDatabaseClient::FetchPIN(std::string studentName, AnswerCallback heard) {
    auto pin = std::make_shared<std::string>();
    const auto keep = [pin, heard](bool success, const std::string& got, const std::string& error) {
        if (success) *pin = got;
        heard(success, got, error);
    };
    return {GetOrCreatePIN(std::move(studentName), {this, keep}), std::move(pin)};
}

bool ORVDatabaseClient::SubmitTaskSequence(TaskSequenceData taskSequence, std::string pin, SubmitCallback callback) {
    if (!config || !config->autoSubmitEnabled) {
        Verbose().Info("Auto-submit disabled, skipping submission");
        callback(false, "Auto-submit disabled");
        return false;
    }
    QueuedSubmission submission{std::move(taskSequence), std::move(pin), std::move(callback)};
    if (isAuthenticated) {
        StartRoutine(Upload(std::move(submission)));
        return true;
    }

    if (!config->queueFailedSubmissions) {
        Log().Warning("Not authenticated. Submission not queued, since queueFailedSubmissions is off.");
        submission.callback(false, kNotAuthenticated);
        return false;
    }
    Log().Warning("Not authenticated. Queueing submission for later.");
    QueueSubmission(std::move(submission));
    return true;
}

bool ORVDatabaseClient::SaveLocalBackup(const TaskSequenceData& taskSequence) const {
    if (!Settings().saveLocalBackup) return false;
    try {
        const Files& files = Use<Files>();
        const std::string path = files.FullPath(
            Format("ORV_Backups/taskseq_{0}_{1:yyyyMMdd_HHmmss}.json", taskSequence.sessionId, DateTime::Now()));
        files.Write(path, ToJson(taskSequence));
        Verbose().Info("Saved local backup: {0}", path);
        return true;
    } catch (const FileError& error) {
        Log().Error("Failed to save local backup: {0}", error.what());
        return false;
    }
}

void ORVDatabaseClient::LendConfiguration(const std::shared_ptr<ORVDatabaseConfig>& lent) {
    if (config) return;
    config = lent;
    if (config) ValidateConfiguration(); // The one checked at creation was none.
    if (hasStarted) StartAutomaticSignIn();
}

void ORVDatabaseClient::Describe(Type<ORVDatabaseClient>& type) {
    using Client = ORVDatabaseClient;
    using Text = const std::string&;

    type.Group("Configuration");
    type.Field("config", &Client::config).Tooltip("Database configuration asset");

    type.Group("Status");
    type.Field("isAuthenticated", &Client::isAuthenticated).Tooltip("Current authentication status");

    type.Operation("Login", [](Client& it, Text email, Text password) { it.StartRoutine(it.Login(email, password)); });
    type.Operation("Register", [](Client& it, Text name, Text email, Text password) {
        it.StartRoutine(it.Register(name, email, password));
    });
    type.Operation("AutoLogin", &Client::RetryAuthentication);
    type.Operation("RetryAuthentication", &Client::RetryAuthentication);
    type.Operation("ClearAuthentication", &Client::ClearAuthentication);
    type.Operation("GetOrCreatePIN", [](Client& it, Text student) { it.StartRoutine(it.GetOrCreatePIN(student)); });
    type.Operation("SubmitTaskSequence",
                   [](Client& it, const TaskSequenceData& record, Text pin) { it.SubmitTaskSequence(record, pin); });
    type.Operation("GetQueuedSubmissionCount", &Client::GetQueuedSubmissionCount);
    type.Operation("SaveLocalBackup", [](Client& it, const TaskSequenceData& record) { it.SaveLocalBackup(record); });
    type.Operation("LendConfiguration", &Client::LendConfiguration);
}

void ORVDatabaseClient::OnStart() {
    hasStarted = true;
    StartAutomaticSignIn();
}

void ORVDatabaseClient::ValidateConfiguration() const {
    std::string problem;
    if (!config) Log().Error("No configuration assigned! Create one via Assets -> Create -> ORV -> Database Config");
    else if (!config->IsValid(problem)) Log().Error("Configuration invalid: {0}", problem);
}

void ORVDatabaseClient::StartAutomaticSignIn() {
    if (config && config->autoSubmitEnabled) StartRoutine(AutoLogin());
}

void ORVDatabaseClient::AcceptToken(const std::string& answer, std::string_view request, std::string_view welcome,
                                    const AnswerCallback& callback) {
    const std::string token = ReadAnswer(answer, &LoginResponse::token, request, Log());
    if (token.empty()) return callback(false, "", kUnreadable);
    jwtToken = token;
    isAuthenticated = true;
    Log().Info("{0}", welcome);
    callback(true, token, "");
}

Routine ORVDatabaseClient::Upload(QueuedSubmission submission) {
    SaveLocalBackup(submission.taskSequence);
    const std::string token = jwtToken;
    HttpRequest request = Authorized(token, PostOf(ToJson(submission.taskSequence)));
    request.bodyIsIgnored = true; // Only the status counts: a long answer must not make a stored record fail.
    const auto response =
        Send(Format("{0}?pin={1}", ServicePath::kUpload, PercentEncode(submission.pin)), std::move(request));
    Verbose().Info("Submitting task sequence: {0}", submission.taskSequence.sequenceInfo.name);
    co_await response;
    if (response->Succeeded()) {
        Log().Info("✅ Task sequence submitted successfully");
        co_return submission.callback(true, "Success");
    }

    const std::string error = ErrorText(*response, {token, submission.pin});
    Log().Error("❌ Task sequence submission failed: {0}", error);
    if (Settings().queueFailedSubmissions) QueueSubmission(std::move(submission));
    else submission.callback(false, error);
}

void ORVDatabaseClient::QueueSubmission(QueuedSubmission submission) {
    submission.timestamp = DateTime::Now();
    submissionQueue.push_back(std::move(submission));
    Log().Info("Queued submission. Queue size: {0}", submissionQueue.size());
    StartQueue();
}

void ORVDatabaseClient::StartQueue() {
    if (!submissionQueue.empty() && !queueRoutine.IsRunning()) queueRoutine = StartRoutine(ProcessQueue());
}

Routine ORVDatabaseClient::ProcessQueue() {
    while (!submissionQueue.empty()) {
        if (isAuthenticated) {
            QueuedSubmission oldest = std::move(submissionQueue.front());
            submissionQueue.pop_front();
            Log().Info("Processing queued submission from {0}", oldest.timestamp);
            Routine upload = Upload(std::move(oldest));
            co_await upload;
        } else {
            Log().Info("Not authenticated. Pausing queue processing.");
            // A service that could not be reached at the start would otherwise hold the queue for good.
            if (Settings().autoSubmitEnabled) {
                Routine signIn = AutoLogin();
                co_await signIn;
                if (isAuthenticated) continue;
            }
        }
        const Seconds pause(Settings().RetryDelayInUse());
        if (!submissionQueue.empty()) co_await pause;
    }
}

/// Without a configuration there is no address, and the request fails unsent.
std::shared_ptr<HttpResponse> ORVDatabaseClient::Send(std::string_view path, HttpRequest request) const {
    if (config) {
        request.url = config->GetEndpoint(path);
        request.timeoutSeconds = config->RequestTimeoutInUse();
    }
    const std::string withoutQuery = WithoutUserInfo(request.url.substr(0, request.url.find('?')));
    Verbose().Info("{0} {1}", request.method == HttpRequest::Method::Post ? "POST" : "GET", withoutQuery);
    return Use<Http>().Send(request);
}

std::string ORVDatabaseClient::ErrorText(const HttpResponse& response, std::vector<std::string> sentSecrets) const {
    sentSecrets.insert(sentSecrets.end(), {Settings().systemPassword, jwtToken});
    for (const auto& [student, pin] : studentPINCache) sentSecrets.push_back(pin);
    // Only its start, since a service may answer at any length. Wherever it is logged, the log escapes it.
    return response.Error() + " - " + Shorten(MaskSecrets(response.Text(), sentSecrets), kLongestQuotedAnswer);
}

} // namespace ORV
