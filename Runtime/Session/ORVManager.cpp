/*
 * Holds one session record, a table of players and a registry of sequence managers, and announces
 * changes to them through events. A sign-in checks the name, fills the record in place and passes
 * through `Authenticating` to `Authenticated` or `Error`; a logout swaps in a new record.
 * Registering and unregistering also decide which sequence manager is active, with a preference
 * for the one that belongs to the transition controller's current module. Interactions and trigger
 * events go to the listeners first and then to the active manager. The simple setters store the
 * new value before they raise their event, and stay silent when nothing changed.
 */
#include "Runtime/Session/ORVManager.h"

#include "Engine/Core/Regex.h"
#include "Engine/Core/Text.h"
#include "Runtime/SceneManagement/ModuleTransitionController.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr float kErrorSeconds = 2;
constexpr float kQueueCheckSeconds = 0.1f;
// Fifty checks 0.1 seconds apart give a queued interaction about five seconds, so changing either
// constant changes the wait.
constexpr int kQueueChecks = 50;

std::string NewSessionId() {
    // Gives, for example, `session_20300131_142530_1a2b3c4d`. The time goes only to the second, so
    // the eight characters from the GUID keep apart two sessions started within the same one.
    return Format("session_{0:yyyyMMdd_HHmmss}_{1}", DateTime::Now(), Random::Guid().substr(0, 8));
}

std::string NameOf(const ORVSequenceManager* manager) { return manager ? manager->Name() : "None"; }

} // namespace

void ORVManager::AuthenticateUser(std::string_view username) {
    // The state is `Authenticating` only while this call runs, so this stops a listener of the
    // state change that signs in again from inside it.
    if (GetAuthenticationState() == AuthenticationState::Authenticating)
        return LogWarning("Authentication already in progress");

    const std::string name = Trim(username);
    // A reset still pending from an earlier refusal would otherwise turn this new sign-in back to
    // `NotAuthenticated` within two seconds.
    errorReset.Stop();
    // Signing in while already signed in is allowed, and listeners then see `Authenticating`
    // followed by `Authenticated` once more.
    SetAuthenticationState(AuthenticationState::Authenticating);
    if (const auto problem = FindUsernameProblem(name)) return RefuseSignIn(*problem);

    // The record is complete before the state changes, so a listener that reads the name or id on
    // `Authenticated` gets the new ones. `onUserAuthenticated` follows the state event.
    currentSession->username = name;
    currentSession->sessionId = NewSessionId();
    currentSession->sessionStartTime = DateTime::Now();
    SetAuthenticationState(AuthenticationState::Authenticated);
    onUserAuthenticated.Raise(currentSession);
    SessionLog().Info("User authenticated: {0} (Session: {1})", name, GetSessionId());
}

// Trims for itself, because callers may ask directly with a raw name. The length counts UTF-16
// units, so an emoji outside the basic plane counts as two. With the default limits " A " trims to
// one unit and is refused as shorter than 2. An empty name is refused whatever the minimum is.
std::optional<std::string> ORVManager::FindUsernameProblem(std::string_view username) const {
    const std::string name = Trim(username);
    const int length = Utf16Length(name);
    if (name.empty()) return "Username cannot be empty";
    if (length < minUsernameLength) return Format("Username must be at least {0} characters", minUsernameLength);
    if (length > maxUsernameLength) return Format("Username cannot exceed {0} characters", maxUsernameLength);
    // The default pattern is anchored at both ends, so one character outside its set, such as a
    // dot, refuses the whole name.
    if (validateUsernameFormat && !Regex(usernamePattern).Matches(name)) return "Username contains invalid characters";
    return std::nullopt;
}

void ORVManager::LogoutUser() {
    if (IsAuthenticated()) SessionLog().Info("User logged out: {0}", GetUsername());
    // Raised even when nobody is signed in, and before anything is cleared, so that listeners can
    // still read the ending session and its sequence managers.
    onSessionEnded.Raise(currentSession);

    // The registry is emptied in one go: no unregistered or active-changed event is raised for the
    // managers that leave here.
    registeredSequenceManagers.Clear();
    activeSequenceManager = nullptr;
    RegistryLog().Info("Cleared all sequence managers");

    // A new record replaces the old one instead of clearing it, so whoever still holds the ended
    // session keeps its data. The host flag goes with the old record, while the player count
    // stays.
    const auto ended = std::exchange(currentSession, std::make_shared<UserSession>());
    connectedPlayers.Clear();
    // `SetAuthenticationState` would compare the new record with itself and miss the change that
    // came with the swap, so the old state is checked here and the announcement made directly.
    if (ended->authState != AuthenticationState::NotAuthenticated) AnnounceAuthenticationState();
}

bool ORVManager::IsReadyForExperiences() const {
    return IsAuthenticated() && !GetUsername().empty() && !GetSessionId().empty();
}

void ORVManager::SetNetworkHost(bool isHost) {
    // `exchange` hands back the old value, so the test compares old with new after the new one is
    // already stored.
    if (std::exchange(currentSession->isNetworkHost, isHost) == isHost) return;
    onNetworkHostChanged.Raise(isHost);
    SessionLog().Info("Network host status changed: {0}", isHost);
}

void ORVManager::SetPlayerCount(int count) {
    // Clamped before the comparison: with the default maximum of 4, a count of 0 becomes 1 and 9
    // becomes 4, and a 9 that arrives when the count is already 4 raises nothing.
    count = Clamp(count, 1, maxPlayersInSession);
    if (std::exchange(currentPlayerCount, count) == count) return;
    onPlayerCountChanged.Raise(count);
    SessionLog().Info("Player count changed: {0}", count);
}

void ORVManager::AddConnectedPlayer(std::string_view playerId, const std::shared_ptr<UserSession>& session) {
    if (!session) return;
    // A player id that is already present gets the new session in place of its old one. The player
    // count is kept separately and doesn't follow this table.
    connectedPlayers[playerId] = session;
    SessionLog().Info("Player connected: {0} (ID: {1})", session->username, playerId);
}

void ORVManager::RemoveConnectedPlayer(std::string_view playerId) {
    const auto* session = connectedPlayers.Find(playerId);
    if (!session) return;
    // Logged before the removal, because `session` points into the table entry that is about to
    // go.
    SessionLog().Info("Player disconnected: {0} (ID: {1})", (*session)->username, playerId);
    connectedPlayers.Remove(playerId);
}

void ORVManager::RegisterSequenceManager(ORVSequenceManager* manager) {
    if (!manager) return LogWarning("Cannot register null sequence manager");

    // Scene "Lab" with experience "intro" gives "Lab_intro". Two managers with the same scene and
    // experience share a key, and the later one takes over the entry.
    const std::string key = manager->Object().GetScene().Name() + "_" + manager->experienceId;
    // A manager that registers again after its experience id changed would otherwise be listed
    // under both keys.
    if (const auto earlierKey = KeyOf(*manager); earlierKey && earlierKey != key)
        registeredSequenceManagers.Remove(*earlierKey);
    registeredSequenceManagers[key] = manager;

    // The first manager becomes active whatever its experience. A later one takes over only if it
    // belongs to the current module; with no current module the comparison is false and the active
    // one stays.
    if (!activeSequenceManager || manager->experienceId == CurrentModuleId()) SetActiveSequenceManager(manager);
    onSequenceManagerRegistered.Raise(manager);
    // Comes after the entry and the activation. Since this call may change the manager's
    // experience id, its entry can keep a key built from the earlier id.
    if (moduleTransitionController) moduleTransitionController->RegisterSequenceManager(manager);
    RegistryLog().Info("Registered sequence manager: {0} (ID: {1})", manager->Name(), key);
}

void ORVManager::UnregisterSequenceManager(ORVSequenceManager* manager) {
    if (!manager) return;
    const auto key = KeyOf(*manager);
    // Removed before a successor is chosen, so that the manager that is leaving can't be picked
    // again.
    if (key) registeredSequenceManagers.Remove(*key);

    // Also for a manager that has lost its entry to a namesake, which would otherwise never become active.
    if (manager == activeSequenceManager) ActivateNextSequenceManager();
    // Without an entry there is nothing to announce, so unregistering the same manager twice
    // raises the event once.
    if (!key) return;
    onSequenceManagerUnregistered.Raise(manager);
    RegistryLog().Info("Unregistered sequence manager: {0} (ID: {1})", manager->Name(), *key);
}

// Accepts null, meaning that no manager is active, and doesn't check that the manager is
// registered.
void ORVManager::SetActiveSequenceManager(ORVSequenceManager* manager) {
    const ORVSequenceManager* previous = std::exchange(activeSequenceManager, manager);
    if (previous == manager) return;
    onActiveSequenceManagerChanged.Raise(manager);
    RegistryLog().Info("Active sequence manager changed: {0} -> {1}", NameOf(previous), NameOf(manager));
}

// Several scenes may hold managers for the same experience; the first in the registry's order
// wins. Null entries are passed over.
ORVSequenceManager* ORVManager::GetSequenceManagerByExperience(std::string_view experienceId) const {
    for (const auto& [key, manager] : registeredSequenceManagers) {
        if (manager && manager->experienceId == experienceId) return manager;
    }
    return nullptr;
}

void ORVManager::TriggerPlayerInteraction(const std::string& interactionName) {
    if (interactionName.empty()) return LogWarning("Attempted to trigger empty interaction name");
    // Listeners come first, so one that makes a manager active here lets the interaction be
    // delivered at once instead of being queued.
    onPlayerInteraction.Raise(interactionName);

    // The local copy keeps the log line on the manager that received the interaction, even if
    // handling it makes another one active.
    if (ORVSequenceManager* manager = activeSequenceManager) {
        manager->HandlePlayerInteraction(interactionName);
        RegistryLog().Info("Forwarded interaction '{0}' to sequence manager: {1}", interactionName, manager->Name());
    } else {
        RegistryLog().Warning("No active sequence manager to receive interaction: {0}", interactionName);
        StartRoutine(DeliverWhenPossible(interactionName));
    }
}

// Unlike an interaction, a trigger with an empty name is passed on as it is.
void ORVManager::TriggerPlayerEnter(const std::string& triggerName) {
    onPlayerTriggerEnter.Raise(triggerName);
    if (activeSequenceManager) activeSequenceManager->HandlePlayerTriggerEnter(triggerName);
}

void ORVManager::TriggerPlayerExit(const std::string& triggerName) {
    onPlayerTriggerExit.Raise(triggerName);
    if (activeSequenceManager) activeSequenceManager->HandlePlayerTriggerExit(triggerName);
}

void ORVManager::OnMissing() { LogWarning("No ORVManager found in scene. Creating one automatically."); }

void ORVManager::Describe(Type<ORVManager>& type) {
    type.Field("minUsernameLength", &ORVManager::minUsernameLength).Tooltip("Minimum username length required");
    type.Field("maxUsernameLength", &ORVManager::maxUsernameLength).Tooltip("Maximum username length allowed");
    type.Field("validateUsernameFormat", &ORVManager::validateUsernameFormat)
        .Tooltip("Whether to validate username format");
    type.Field("usernamePattern", &ORVManager::usernamePattern)
        .Tooltip("Regular expression that the trimmed name must match");
    type.Field("maxPlayersInSession", &ORVManager::maxPlayersInSession);
    type.Field("sequenceManagerTimeout", &ORVManager::sequenceManagerTimeout)
        .Tooltip("Has no effect: an interaction always waits 5 seconds");
    type.Field("logSequenceManagerEvents", &ORVManager::logSequenceManagerEvents);
    type.Field("logSessionEvents", &ORVManager::logSessionEvents);

    type.Field("onAuthenticationStateChanged", &ORVManager::onAuthenticationStateChanged);
    type.Field("onUserAuthenticated", &ORVManager::onUserAuthenticated);
    type.Field("onAuthenticationFailed", &ORVManager::onAuthenticationFailed);
    type.Field("onNetworkHostChanged", &ORVManager::onNetworkHostChanged);
    type.Field("onPlayerCountChanged", &ORVManager::onPlayerCountChanged);
    type.Field("onSessionStarted", &ORVManager::onSessionStarted);
    type.Field("onSessionEnded", &ORVManager::onSessionEnded);
    type.Field("onSequenceManagerRegistered", &ORVManager::onSequenceManagerRegistered);
    type.Field("onSequenceManagerUnregistered", &ORVManager::onSequenceManagerUnregistered);
    type.Field("onActiveSequenceManagerChanged", &ORVManager::onActiveSequenceManagerChanged);
    type.Field("onPlayerInteraction", &ORVManager::onPlayerInteraction);
    type.Field("onPlayerTriggerEnter", &ORVManager::onPlayerTriggerEnter);
    type.Field("onPlayerTriggerExit", &ORVManager::onPlayerTriggerExit);

    type.State("currentSession", &ORVManager::currentSession);

    type.Operation("AuthenticateUser", &ORVManager::AuthenticateUser);
    type.Operation("FindUsernameProblem", &ORVManager::FindUsernameProblem);
    type.Operation("LogoutUser", &ORVManager::LogoutUser);
    type.Operation("GetCurrentSession", &ORVManager::GetCurrentSession);
    type.Operation("GetUsername", &ORVManager::GetUsername);
    type.Operation("GetSessionId", &ORVManager::GetSessionId);
    type.Operation("GetAuthenticationState", &ORVManager::GetAuthenticationState);
    type.Operation("IsReadyForExperiences", &ORVManager::IsReadyForExperiences);
    type.Operation("SetNetworkHost", &ORVManager::SetNetworkHost);
    type.Operation("SetPlayerCount", &ORVManager::SetPlayerCount);
    type.Operation("AddConnectedPlayer", &ORVManager::AddConnectedPlayer);
    type.Operation("RemoveConnectedPlayer", &ORVManager::RemoveConnectedPlayer);
    type.Operation("IsNetworkHost", &ORVManager::IsNetworkHost);
    type.Operation("GetPlayerCount", &ORVManager::GetPlayerCount);
    type.Operation("GetConnectedPlayers", &ORVManager::GetConnectedPlayers);
    type.Operation("RegisterSequenceManager", &ORVManager::RegisterSequenceManager);
    type.Operation("UnregisterSequenceManager", &ORVManager::UnregisterSequenceManager);
    type.Operation("SetActiveSequenceManager", &ORVManager::SetActiveSequenceManager);
    type.Operation("GetActiveSequenceManager", &ORVManager::GetActiveSequenceManager);
    type.Operation("GetSequenceManagerByExperience", &ORVManager::GetSequenceManagerByExperience);
    type.Operation("GetAllSequenceManagers", &ORVManager::GetAllSequenceManagers);
    type.Operation("TriggerPlayerInteraction", &ORVManager::TriggerPlayerInteraction);
    type.Operation("TriggerPlayerEnter", &ORVManager::TriggerPlayerEnter);
    type.Operation("TriggerPlayerExit", &ORVManager::TriggerPlayerExit);
}

void ORVManager::OnSetUp() { SessionLog().Info("ORVManager initialized with enhanced sequence manager support"); }

void ORVManager::OnDuplicate(Component&) { SessionLog().Warning("Duplicate ORVManager found. Destroying duplicate."); }

void ORVManager::OnStart() {
    // Looked up once. Until this has run the pointer is null, so a manager registered earlier
    // isn't passed on to the controller.
    moduleTransitionController = Find<ModuleTransitionController>();
    if (!moduleTransitionController) LogWarning("No ModuleTransitionController found. Single experience mode only.");
    // Marks the start of the hub, not a sign-in, and isn't raised again for the record that a
    // logout puts in place.
    onSessionStarted.Raise(currentSession);
}

void ORVManager::OnApplicationPause(bool paused) { SessionLog().Info("Application paused: {0}", paused); }

void ORVManager::OnApplicationFocus(bool focused) {
    if (!focused) SessionLog().Info("Application lost focus");
}

// The `Error` state ends by itself when the timer sets `NotAuthenticated`, unless another sign-in
// stops the timer first. Someone who was signed in before a refused attempt is therefore signed
// out by it, though the old name stays in the record.
void ORVManager::RefuseSignIn(const std::string& message) {
    // Before the events, so that a listener's new sign-in cancels it like any other.
    errorReset = CallAfter(kErrorSeconds, [this] { SetAuthenticationState(AuthenticationState::NotAuthenticated); });
    SetAuthenticationState(AuthenticationState::Error);
    onAuthenticationFailed.Raise(message);
    SessionLog().Error("Authentication failed: {0}", message);
}

void ORVManager::SetAuthenticationState(AuthenticationState state) {
    if (std::exchange(currentSession->authState, state) != state) AnnounceAuthenticationState();
}

void ORVManager::AnnounceAuthenticationState() {
    // Copied first, so that the log names the state that was announced even if a listener changes
    // it again.
    const AuthenticationState state = GetAuthenticationState();
    onAuthenticationStateChanged.Raise(state);
    SessionLog().Info("Authentication state changed: {0}", state);
}

// Searches by pointer instead of rebuilding the key, because the experience id may have changed
// since the manager was entered.
std::optional<std::string> ORVManager::KeyOf(const ORVSequenceManager& manager) const {
    for (const auto& [key, registered] : registeredSequenceManagers) {
        if (registered == &manager) return key;
    }
    return std::nullopt;
}

std::optional<std::string> ORVManager::CurrentModuleId() const {
    const ModulePtr current = moduleTransitionController ? moduleTransitionController->GetCurrentModule() : nullptr;
    return current ? std::optional(current->moduleId) : std::nullopt;
}

void ORVManager::ActivateNextSequenceManager() {
    activeSequenceManager = nullptr;
    // Listeners first hear of null and then, if a manager is left, of its successor, so one
    // replacement gives two events.
    onActiveSequenceManagerChanged.Raise(nullptr);
    // The fallback below reads the first entry, which an empty registry doesn't have.
    if (registeredSequenceManagers.empty()) return;

    const auto moduleId = CurrentModuleId();
    ORVSequenceManager* ofModule = moduleId ? GetSequenceManagerByExperience(*moduleId) : nullptr;
    // If managers for "A" and "B" are left and the current module is "B", "B" is chosen. With no
    // current module, or no manager for it, the first entry is.
    SetActiveSequenceManager(ofModule ? ofModule : registeredSequenceManagers.begin()->second.Get());
}

// Takes the name by value, because the routine outlives the call that started it and a reference
// could dangle. Each queued interaction has a routine of its own.
Routine ORVManager::DeliverWhenPossible(std::string interactionName) {
    // Looks before each wait, so it ends at the first check that finds an active manager. The test
    // below looks once more after the last wait.
    for (int check = 0; check < kQueueChecks && !activeSequenceManager; ++check) co_await Seconds(kQueueCheckSeconds);

    if (ORVSequenceManager* manager = activeSequenceManager) {
        manager->HandlePlayerInteraction(interactionName);
        RegistryLog().Info("Delivered queued interaction '{0}' to sequence manager: {1}", interactionName,
                           manager->Name());
    } else {
        RegistryLog().Warning("Queued interaction '{0}' timed out - no sequence manager available", interactionName);
    }
}

} // namespace ORV
