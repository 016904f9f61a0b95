#pragma once

#include <deque>

#include "Engine/Scene/Singleton.h"
#include "Engine/Services/Http.h"
#include "Runtime/Reporting/ORVDatabaseConfig.h"
#include "Runtime/Reporting/TaskSequenceData.h"

namespace ORV {

/// Talks to the learning-records service as the system account. The token, the fetched PINs and the
/// queue of uploads to retry live in memory only, and none of its messages holds a secret.
///
/// The caller starts or awaits the routines. Every callback may be left out; one that is given has an owner,
/// and is not called once its owner has gone.
class ORVDatabaseClient final : public Engine::Singleton<ORVDatabaseClient> {
public:
    /// Success, the token or the PIN that was asked for, and the error.
    using AnswerCallback = Engine::OwnedCallback<bool, std::string, std::string>;
    /// Success, and the message.
    using SubmitCallback = Engine::OwnedCallback<bool, std::string>;

    std::shared_ptr<ORVDatabaseConfig> config;
    bool isAuthenticated = false;

    Engine::Routine Login(std::string email, std::string password, AnswerCallback callback = {});
    Engine::Routine Register(std::string name, std::string email, std::string password, AnswerCallback callback = {});

    /// Signs in with the system account after half a second. It does not retry, and no token is renewed.
    Engine::Routine AutoLogin();
    void RetryAuthentication() { StartRoutine(AutoLogin()); }

    /// Forgets the token and the PINs. The queue stays.
    void ClearAuthentication();

    /// Asks the service once per name.
    Engine::Routine GetOrCreatePIN(std::string studentName, AnswerCallback callback = {});

    /// The same, with the PIN as the routine's result: empty if none came. `heard` is told the answer as well.
    Engine::RoutineWithResult<std::string> FetchPIN(std::string studentName, AnswerCallback heard);

    /// Uploads, queues or refuses the record, and gives false when it refuses it: the callback has then heard why.
    /// While it is queued the callback waits, and a queue that finds the client signed out signs it in again, once
    /// per retry delay, if automatic submission is on.
    bool SubmitTaskSequence(TaskSequenceData taskSequence, std::string pin, SubmitCallback callback = {});
    int GetQueuedSubmissionCount() const { return Engine::CountOf(submissionQueue); }

    /// Writes the record's backup file, if the configuration asks for backups, and tells whether it has.
    /// Every upload begins with this.
    bool SaveLocalBackup(const TaskSequenceData& taskSequence) const;

    /// Taken only by a client without a configuration, which then checks it and signs in as it would have
    /// at its start.
    void LendConfiguration(const std::shared_ptr<ORVDatabaseConfig>& lent);

    static void Describe(Engine::Type<ORVDatabaseClient>& type);

private:
    struct QueuedSubmission {
        TaskSequenceData taskSequence;
        std::string pin;
        SubmitCallback callback;
        Engine::DateTime timestamp;
    };

    void OnSetUp() override { ValidateConfiguration(); }
    void OnEnable() override { StartQueue(); }
    void OnStart() override;

    void ValidateConfiguration() const;
    void StartAutomaticSignIn();
    void AcceptToken(const std::string& answer, std::string_view request, std::string_view welcome,
                     const AnswerCallback& callback);

    Engine::Routine Upload(QueuedSubmission submission);
    void QueueSubmission(QueuedSubmission submission);
    void StartQueue();
    Engine::Routine ProcessQueue();

    std::shared_ptr<Engine::HttpResponse> Send(std::string_view path, Engine::HttpRequest request) const;
    std::string ErrorText(const Engine::HttpResponse& response, std::vector<std::string> sentSecrets) const;

    /// The configuration, or the defaults while there is none.
    ORVDatabaseConfig Settings() const { return config ? *config : ORVDatabaseConfig(); }
    Engine::Logger Verbose() const { return {config && config->verboseLogging, "[DatabaseClient] "}; }
    Engine::Logger Log() const { return Verbose().Always(); }

    std::string jwtToken;
    Engine::OrderedMap<std::string> studentPINCache;
    std::deque<QueuedSubmission> submissionQueue;
    Engine::RoutineHandle queueRoutine;
    bool hasStarted = false;
};

} // namespace ORV
