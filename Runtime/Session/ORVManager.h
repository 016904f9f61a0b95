#pragma once

#include "Engine/Scene/Singleton.h"
#include "Runtime/Session/UserSession.h"

namespace ORV {

class ModuleTransitionController;
class ORVSequenceManager;

/// The session hub: knows who is signed in and which sequence managers are loaded, and hands what the
/// student does to the active one. It does no networking, and signing in gates nothing.
class ORVManager final : public Engine::Singleton<ORVManager> {
public:
    using Registry = Engine::OrderedMap<Engine::Ref<ORVSequenceManager>>;
    using Players = Engine::OrderedMap<std::shared_ptr<UserSession>>;

    int minUsernameLength = 2;
    int maxUsernameLength = 20;
    bool validateUsernameFormat = true;
    std::string usernamePattern = R"(^[a-zA-Z0-9_\-\s]+$)";
    int maxPlayersInSession = 4;
    float sequenceManagerTimeout = 10;
    bool logSequenceManagerEvents = true;
    bool logSessionEvents = true;

    Engine::Event<AuthenticationState> onAuthenticationStateChanged;
    Engine::Event<std::shared_ptr<UserSession>> onUserAuthenticated;
    Engine::Event<std::string> onAuthenticationFailed;
    Engine::Event<bool> onNetworkHostChanged;
    Engine::Event<int> onPlayerCountChanged;
    Engine::Event<std::shared_ptr<UserSession>> onSessionStarted;
    Engine::Event<std::shared_ptr<UserSession>> onSessionEnded;
    Engine::Event<Engine::Ref<ORVSequenceManager>> onSequenceManagerRegistered;
    Engine::Event<Engine::Ref<ORVSequenceManager>> onSequenceManagerUnregistered;
    Engine::Event<Engine::Ref<ORVSequenceManager>> onActiveSequenceManagerChanged;
    Engine::Event<std::string> onPlayerInteraction;
    Engine::Event<std::string> onPlayerTriggerEnter;
    Engine::Event<std::string> onPlayerTriggerExit;

    // Signing in

    /// A refused name leaves the previous name and id in place, and the state in `Error` for two seconds.
    void AuthenticateUser(std::string_view username);

    /// The message with which a sign-in would refuse this name, or nothing. Changes no state.
    std::optional<std::string> FindUsernameProblem(std::string_view username) const;
    void LogoutUser();

    /// Null unless the state is `Authenticated`.
    std::shared_ptr<UserSession> GetCurrentSession() const { return IsAuthenticated() ? currentSession : nullptr; }
    std::string GetUsername() const { return currentSession->username; }
    std::string GetSessionId() const { return currentSession->sessionId; }
    AuthenticationState GetAuthenticationState() const { return currentSession->authState; }
    bool IsReadyForExperiences() const;

    // Players

    void SetNetworkHost(bool isHost);
    void SetPlayerCount(int count);
    void AddConnectedPlayer(std::string_view playerId, const std::shared_ptr<UserSession>& session);
    void RemoveConnectedPlayer(std::string_view playerId);

    bool IsNetworkHost() const { return currentSession->isNetworkHost; }
    int GetPlayerCount() const { return currentPlayerCount; }
    Players GetConnectedPlayers() const { return connectedPlayers; }

    // Sequence managers

    /// During a course this may replace the manager's id, name and graph with those of the module.
    void RegisterSequenceManager(ORVSequenceManager* manager);
    void UnregisterSequenceManager(ORVSequenceManager* manager);
    void SetActiveSequenceManager(ORVSequenceManager* manager);

    ORVSequenceManager* GetActiveSequenceManager() const { return activeSequenceManager; }
    ORVSequenceManager* GetSequenceManagerByExperience(std::string_view experienceId) const;
    Registry GetAllSequenceManagers() const { return registeredSequenceManagers; }

    // What the student does

    /// With no active manager the interaction waits up to five seconds for one.
    void TriggerPlayerInteraction(const std::string& interactionName);

    // With no active manager these are dropped.
    void TriggerPlayerEnter(const std::string& triggerName);
    void TriggerPlayerExit(const std::string& triggerName);

    static void OnMissing();
    static void Describe(Engine::Type<ORVManager>& type);

private:
    void OnSetUp() override;
    void OnDuplicate(Engine::Component& kept) override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool IsAuthenticated() const { return GetAuthenticationState() == AuthenticationState::Authenticated; }
    void RefuseSignIn(const std::string& message);
    void SetAuthenticationState(AuthenticationState state);
    void AnnounceAuthenticationState();

    std::optional<std::string> KeyOf(const ORVSequenceManager& manager) const;
    std::optional<std::string> CurrentModuleId() const;
    void ActivateNextSequenceManager();
    Engine::Routine DeliverWhenPossible(std::string interactionName);

    Engine::Logger SessionLog() const { return Engine::Logger(logSessionEvents).IfOn(); }
    Engine::Logger RegistryLog() const { return Engine::Logger(logSequenceManagerEvents).IfOn(); }

    std::shared_ptr<UserSession> currentSession = std::make_shared<UserSession>();
    int currentPlayerCount = 1;
    Players connectedPlayers;
    Registry registeredSequenceManagers;
    Engine::Ref<ORVSequenceManager> activeSequenceManager;
    Engine::Ref<ModuleTransitionController> moduleTransitionController;
    Engine::RoutineHandle errorReset;
};

} // namespace ORV
