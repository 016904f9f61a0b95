/*
 * Runs scene changes as a chain of routines around one shared progress object. StartTransition
 * looks up the target and launches ExecuteTransition, which fades out, preloads the new scene with
 * its roots off, swaps the scenes, cleans up and completes. A step that fails calls Fail, which
 * sets hasError; the chain tests that flag between steps and goes no further, and the state stays
 * at Error until CancelTransition rolls back. ReturnToLobby takes a shorter path while the lobby
 * is loaded, and otherwise loads it through the same chain as an experience.
 */
#include "Runtime/SceneManagement/SceneTransitionManager.h"

#include "Engine/Core/Text.h"
#include "Engine/Scene/ThisRoutine.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Image.h"

namespace ORV {

using namespace Engine;

namespace {

using State = SceneTransitionState;

constexpr float kHostWaitSeconds = 2;
constexpr float kSettleSeconds = 0.5f;
constexpr int kTopmostOrder = 32767;

Logger Log() { return {true, "[SceneTransitionManager] "}; }

/// Switching on includes the roots that the designer left inactive.
void SwitchScene(Scene* scene, bool on) {
    // Callers pass references that may be unset, so null is accepted and does nothing.
    if (!scene) return;
    int count = 0;
    for (SceneObject* root : scene->Roots()) {
        // Roots already in the wanted state are skipped, so the count holds real changes: of three
        // roots with one already on, switching on logs 2.
        if (root->IsActiveSelf() == on) continue;
        root->SetActive(on);
        ++count;
    }
    LogInfo("{0} {1} root objects in scene: {2}", on ? "Activated" : "Deactivated", count, scene->Name());
}

void SwitchOn(Scene* scene) { SwitchScene(scene, true); }

void SwitchOff(Scene* scene) { SwitchScene(scene, false); }

void Enter(Scene* scene) {
    SwitchOn(scene);
    if (scene) Scenes().SetActive(*scene);
}

// Wraps the lobby path in a definition made on the spot, so that Launch can treat it like any
// target. It does not go through GetExperienceById and needs no entry in the configuration.
ExperiencePtr LobbyExperience(const std::string& scenePath) {
    auto lobby = std::make_shared<ExperienceDefinition>();
    lobby->experienceId = SceneTransitionManager::kLobbyId;
    lobby->experienceName = "Lobby";
    lobby->scenePath = scenePath;
    lobby->maxPlayers = 20;
    lobby->requiresVR = false;
    lobby->supportsDesktop = true;
    return lobby;
}

} // namespace

bool SceneTransitionManager::StartTransition(const std::string& experienceId, bool isNetworkHost) {
    Log().Info("StartTransition called — id='{0}', state={1}, hasError={2}, activeTransition={3}", experienceId,
               GetCurrentState(), HasFailed(), activeTransition.has_value());
    // A return leaves the state at Idle while it unloads, so the idle test below would let this
    // call through.
    if (IsReturning()) {
        LogWarning("Cannot start transition to {0}: a return to the lobby is in progress", experienceId);
        return false;
    }
    // Error is not Idle either, so a failed transition has to be cancelled before the next one can
    // start.
    if (!IsIdle()) {
        LogWarning("Cannot start transition to {0}: transition already in progress (state={1})", experienceId,
                   GetCurrentState());
        return false;
    }

    const ExperiencePtr target = experienceConfig ? experienceConfig->GetExperienceById(experienceId) : nullptr;
    if (!target) {
        // An unknown id is a failure and not a mere refusal: the state becomes Error, and later
        // starts are refused until CancelTransition is called.
        Fail(experienceConfig ? Format("Experience with ID '{0}' not found", experienceId)
                              : "No experience configuration assigned");
        return false;
    }
    Log().Info("Launching ExecuteTransition for '{0}' (scene: {1})", target->experienceName, target->scenePath);
    return Launch(target, isNetworkHost);
}

bool SceneTransitionManager::ReturnToLobby(bool isNetworkHost) {
    Log().Info("ReturnToLobby called — state={0}, lobbyValid={1}", GetCurrentState(), lobbyScene != nullptr);
    if (lobbyScenePath.empty()) {
        LogWarning("No lobby scene path configured - cannot return to lobby");
        return false;
    }
    if (!IsIdle()) {
        LogWarning("Cannot return to lobby: transition state is {0}", GetCurrentState());
        return false;
    }
    if (IsReturning()) {
        LogWarning("Cannot return to lobby: a return is already in progress");
        return false;
    }

    if (!lobbyScene) return Launch(LobbyExperience(lobbyScenePath), isNetworkHost);
    // This path waits for no clients, so isNetworkHost has no bearing on it.
    StartRoutine(ReturnToExistingLobby());
    return true;
}

void SceneTransitionManager::CancelTransition() {
    // From Activating on, the previous scene is hidden and may already be unloaded, so there may
    // be nothing left to go back to.
    if (GetCurrentState() == State::Activating || GetCurrentState() == State::Cleaning) return;
    // The second test lets a cancel clear an error that was raised before any routine ran, such as
    // an unknown id.
    if (!activeTransition && !HasFailed()) return;

    // The routine is stopped first, so that it cannot go on working with scenes that RollBack
    // takes away.
    if (activeTransition) activeTransition->Stop();
    activeTransition.reset();
    RollBack();
    BecomeIdle();
    LogInfo("Transition cancelled");
    // Raised last, with the state at Idle and the handle cleared, so a listener may start a new
    // transition, and a second cancel from it does nothing.
    onTransitionCancelled.Raise();
}

ExperienceList SceneTransitionManager::GetCompatibleExperiences(int playerCount, bool isVR) const {
    if (!experienceConfig) return {};
    return EntriesWhere(experienceConfig->availableExperiences,
                        [&](const auto& it) { return it.IsCompatible(playerCount, isVR); });
}

void SceneTransitionManager::OnClientReady(const std::string& clientId) {
    // A repeated id is stored once, so AreAllClientsReady compares the expected number with
    // distinct clients.
    if (!Contains(clientsReady, clientId)) clientsReady.push_back(clientId);
}

void SceneTransitionManager::OnClientError(std::string_view clientId, std::string_view errorMessage) {
    // Fail only sets the error state; a running transition notices at its next HasFailed test, not
    // in the middle of a step.
    Fail(Format("Client {0} reported error: {1}", clientId, errorMessage));
}

void SceneTransitionManager::CleanupNonPersistentObjects() {
    int count = 0;
    for (SceneObject* root : Scenes().Active().Roots()) {
        // Only roots are compared. A child listed in persistentObjects does not save its root, and
        // is destroyed along with it.
        if (&root->GetScene() == &Scenes().Persistent() || root == &Object() || Contains(persistentObjects, root))
            continue;
        LogInfo("Cleaning up non-persistent object: {0}", root->name);
        root->Destroy();
        ++count;
    }
    LogInfo("Cleaned up {0} non-persistent objects", count);
}

void SceneTransitionManager::Describe(Type<SceneTransitionManager>& type) {
    using Self = SceneTransitionManager;
    type.Field("experienceConfig", &Self::experienceConfig);
    type.Field("lobbyScenePath", &Self::lobbyScenePath)
        .Tooltip("Scene path or name for the lobby scene (leave empty if lobby is part of persistent scene)");
    type.Field("persistentObjects", &Self::persistentObjects).Tooltip("Spared by CleanupNonPersistentObjects");
    type.Field("validateOnStart", &Self::validateOnStart);
    type.Field("networkSyncTimeout", &Self::networkSyncTimeout).Tooltip("Has no effect: the host waits 2 seconds");
    type.Field("transitionFadeDuration", &Self::transitionFadeDuration).Tooltip("Seconds, each way");
    type.Field("useFadeTransition", &Self::useFadeTransition);
    type.Field("fadeColor", &Self::fadeColor);
    type.Field("transitionStartSound", &Self::transitionStartSound);
    type.Field("transitionCompleteSound", &Self::transitionCompleteSound);
    type.Field("errorSound", &Self::errorSound);

    type.Field("onTransitionStarted", &Self::onTransitionStarted);
    type.Field("onTransitionProgress", &Self::onTransitionProgress);
    type.Field("onTransitionCompleted", &Self::onTransitionCompleted);
    type.Field("onTransitionFailed", &Self::onTransitionFailed);
    type.Field("onExperienceChanged", &Self::onExperienceChanged);
    type.Field("onReturnedToLobby", &Self::onReturnedToLobby);

    type.Property("currentState", &Self::GetCurrentState);
    type.State("currentProgress", &Self::currentProgress);
    type.State("currentExperience", &Self::currentExperience);

    // A member pointer does not carry C++ default arguments, so the header's default is repeated
    // here and the two must be kept in step.
    type.Operation("StartTransition", &Self::StartTransition).Defaults(true);
    type.Operation("ReturnToLobby", &Self::ReturnToLobby).Defaults(true);
    type.Operation("CancelTransition", &Self::CancelTransition);
    type.Operation("GetCompatibleExperiences", &Self::GetCompatibleExperiences);
    type.Operation("GetCurrentExperience", &Self::GetCurrentExperience);
    type.Operation("GetCurrentState", &Self::GetCurrentState);
    type.Operation("GetCurrentProgress", &Self::GetCurrentProgress);
    type.Operation("OnClientReady", &Self::OnClientReady);
    type.Operation("OnClientError", &Self::OnClientError);
    type.Operation("AreAllClientsReady", &Self::AreAllClientsReady);
    type.Operation("CleanupNonPersistentObjects", &Self::CleanupNonPersistentObjects);
}

void SceneTransitionManager::OnCreate() {
    Object().KeepAcrossLoads();
    const bool hasSounds = transitionStartSound || transitionCompleteSound || errorSound;
    // With no sound assigned, an existing source is used if there is one; otherwise audioSource
    // stays null and Play does nothing.
    audioSource = hasSounds ? &Object().GetOrAddComponent<AudioSource>() : GetComponent<AudioSource>();
    // The overlay is built only here. If useFadeTransition is switched on later, overlay is null
    // and FadeTo ends at once.
    if (useFadeTransition) BuildOverlay();
}

void SceneTransitionManager::OnStart() {
    if (validateOnStart && experienceConfig) StartRoutine(ValidateConfiguration());
    if (!lobbyScenePath.empty()) StartRoutine(LoadLobby());
}

void SceneTransitionManager::BuildOverlay() {
    // The canvas is a child of this object, which OnCreate has already marked to outlive scene
    // loads, so the fade can span a scene change.
    SceneObject& canvas = Object().NewChild("TransitionFadeCanvas");
    overlay = &canvas.AddComponent<Overlay>();
    overlay->sortingOrder = kTopmostOrder;
    overlay->alpha = 0;
    canvas.NewChild("FadeImage").AddComponent<Image>().color = fadeColor;
}

Routine SceneTransitionManager::ValidateConfiguration() {
    co_await EndOfFrame();
    if (!experienceConfig) LogError("SceneTransitionManager: No experience configuration assigned!");
    else if (experienceConfig->ValidateAllScenes())
        LogInfo("Scene validation passed. {0} experiences available.", experienceConfig->availableExperiences.size());
    else LogWarning("Some experiences have invalid scene references. Check the configuration.");
}

Routine SceneTransitionManager::LoadLobby() {
    co_await NextFrame();
    // Looked up before loading, so that a lobby which is already open does not get a second copy.
    lobbyScene = Scenes().FindLoaded(lobbyScenePath);
    if (lobbyScene) co_return LogInfo("Lobby scene already loaded");

    LogInfo("Loading lobby scene: {0}", lobbyScenePath);
    const auto lobbyLoad = Scenes().Load(lobbyScenePath, LoadMode::Additive);
    if (!lobbyLoad) co_return LogError("Failed to start loading lobby scene: {0}", lobbyScenePath);
    co_await lobbyLoad;

    lobbyScene = lobbyLoad->LoadedScene();
    if (!lobbyScene) co_return LogError("Failed to find loaded lobby scene: {0}", lobbyScenePath);
    // Unlike Enter, this leaves the active scene as it was; the lobby is only shown beside it.
    SwitchOn(lobbyScene);
    LogInfo("Lobby scene loaded successfully: {0}", lobbyScene->Name());
}

Scene* SceneTransitionManager::FindLobby() {
    if (lobbyScene) return lobbyScene;
    Scene* found = Scenes().FindLoaded(lobbyScenePath);
    // The lobby may be known by its path or by its bare name, so both are tried before giving up.
    if (!found) found = Scenes().FindLoaded(NameFromPath(lobbyScenePath));

    // A lobby that is being loaded as an experience is not the one to leave.
    if (found != incomingScene) lobbyScene = found;
    return lobbyScene;
}

bool SceneTransitionManager::Launch(ExperiencePtr target, bool isNetworkHost) {
    // False if the routine has already ended by the time StartRoutine returns, for instance
    // because a listener cancelled it at the first event.
    return StartRoutine(ExecuteTransition(std::move(target), isNetworkHost)).IsRunning();
}

Routine SceneTransitionManager::ExecuteTransition(ExperiencePtr target, bool isNetworkHost) {
    // The routine stores its own handle before it raises anything. A listener that cancels from
    // onTransitionStarted needs the handle to stop this routine, and StartRoutine's result would
    // come too late for that.
    activeTransition = co_await ThisRoutine();
    // The last transition's fade-in may still be running and would write the same alpha as the
    // fade-out below.
    fadeIn.Stop();
    LogInfo("Starting transition to experience: {0}", target->experienceName);
    // The state leaves Idle before the event, so a listener that calls StartTransition is refused
    // instead of running a second chain.
    currentProgress->state = State::Preloading;
    currentProgress->targetExperienceId = target->experienceId;
    onTransitionStarted.Raise(target->experienceId);
    Play(transitionStartSound);

    if (useFadeTransition) co_await FadeTo(1);
    co_await Preload(target);
    // Other callers skip the wait, and their state goes straight from Preloading to Activating.
    if (!HasFailed() && isNetworkHost) co_await WaitForClients();
    if (!HasFailed()) co_await Activate(target);
    if (!HasFailed()) co_await CleanUp();
    if (!HasFailed()) Complete(target);
}

Routine SceneTransitionManager::FadeTo(float alpha) {
    if (!overlay) co_return;
    overlay->blocksInput = true;
    const auto blend = [&](float t) {
        // The start is taken to be the opposite end, not read from the overlay. At t = 0.25,
        // FadeTo(1) gives 0.25 and FadeTo(0) gives 0.75. The overlay is tested again because it
        // may be destroyed while the tween runs.
        if (overlay) overlay->alpha = Lerp(1 - alpha, alpha, t);
    };
    co_await Tween(transitionFadeDuration, blend);
    // After a fade-out, input stays blocked until the fade-in has ended or a cancel clears the
    // overlay.
    if (overlay) overlay->blocksInput = alpha > 0;
}

Routine SceneTransitionManager::Preload(ExperiencePtr target) {
    co_await Report(0.1f, "Loading scene...");
    const std::string identifier = target->GetSceneIdentifier();
    // An identifier that parses as a number is used as the build index itself, so "3" loads index
    // 3; other text is looked up first.
    load = Scenes().Load(ParseInt(identifier).value_or(Scenes().BuildIndexOf(identifier)), LoadMode::Additive);
    if (!load) co_return Fail("Failed to start loading scene: " + identifier);

    // Held, the load stops at kHeldProgress and waits for Release, which is why the loop compares
    // with that value and not with 1.
    load->Hold();
    while (load->Progress() < SceneOperation::kHeldProgress) {
        // Squeezes the load into the range from 0.1 up to 0.5: a load progress of 0.5 is reported
        // as 0.1 + 0.4 * 0.5 = 0.3.
        co_await Report(0.1f + 0.4f * load->Progress(), "Loading scene assets...");
        co_await NextFrame();
    }
    co_await Report(0.5f, "Scene loaded, preparing for activation...");
    load->Release();
    co_await load;

    // Ownership passes from load to incomingScene here, which tells RollBack whether to cancel an
    // operation or to unload a scene.
    incomingScene = std::exchange(load, nullptr)->LoadedScene();
    if (!incomingScene) co_return Fail("Could not find loaded scene for experience: " + target->experienceName);
    // The old scene stays up until Activate, so the new one is hidden to keep the two from showing
    // together.
    SwitchOff(incomingScene);
    LogInfo("Preloaded and deactivated scene objects for: {0}", target->experienceName);
}

Routine SceneTransitionManager::WaitForClients() {
    // Validating can still be cancelled, since the old scene has not been touched yet.
    currentProgress->state = State::Validating;
    co_await Report(0.6f, "Synchronizing with clients...");
    co_await Seconds(kHostWaitSeconds);
    co_await Report(0.7f, "All clients ready");
}

Routine SceneTransitionManager::Activate(ExperiencePtr target) {
    // Set before the report, so a listener that cancels on this report is already refused.
    currentProgress->state = State::Activating;
    co_await Report(0.8f, "Activating new experience...");
    LeaveCurrentScene();

    // Two copies of one scene would hold every task name twice, and the new run could bind none of them.
    if (currentExperienceScene && incomingScene && currentExperienceScene->Path() == incomingScene->Path())
        co_await UnloadPrevious();

    if (Scene* scene = incomingScene) {
        SwitchOn(scene);
        LogInfo("Activated new experience scene objects: {0}", target->experienceName);
        // CleanupNonPersistentObjects works on the active scene, so from here on it acts on the
        // new experience.
        Scenes().SetActive(*scene);
        LogInfo("Set active scene to: {0}", scene->Name());
    } else {
        LogError("Current experience scene is not valid!");
    }
    co_await Report(0.9f, "Experience activated");
    co_await Seconds(kSettleSeconds);
}

Routine SceneTransitionManager::CleanUp() {
    currentProgress->state = State::Cleaning;
    co_await Report(0.95f, "Cleaning up resources...");
    // Still the experience being left, because Complete replaces it later; null means that the
    // transition began in the lobby.
    if (currentExperience) {
        // Does nothing if Activate has already unloaded the scene because both experiences share
        // one path.
        co_await UnloadPrevious();
    } else if (lobbyScene) {
        // The lobby is hidden but stays loaded, which lets ReturnToLobby bring it back without a
        // load.
        SwitchOff(lobbyScene);
        LogInfo("Cleaned up lobby scene objects");
    }
    // Comes after the unload, when the old scene no longer holds on to its assets.
    Scenes().ReleaseUnusedAssets();
    co_await Report(1, "Cleanup complete");
}

Routine SceneTransitionManager::UnloadPrevious() {
    // Cleared before the wait, so a rollback in the meantime does not try to show a scene that is
    // going away.
    Scene* previous = std::exchange(currentExperienceScene, nullptr);
    if (!previous) co_return;
    const std::string name = previous->Name(); // The scene is gone once the unload has ended.
    const auto unload = Scenes().Unload(previous);
    if (!unload) co_return;
    co_await unload;
    LogInfo("Unloaded previous experience scene: {0}", name);
}

void SceneTransitionManager::LeaveCurrentScene() {
    hasLeftCurrentScene = true;
    // Between experiences the lobby is already hidden, so only the experience's own scene is
    // switched off.
    if (currentExperience) {
        SwitchOff(currentExperienceScene);
        if (currentExperienceScene) LogInfo("Deactivated previous experience: {0}", NameOr(currentExperience, ""));
        return LogInfo("Lobby deactivation skipped - transitioning between experiences");
    }

    Scene* lobby = FindLobby();
    if (!lobby) return LogWarning("Could not find lobby scene to deactivate during transition");
    LogInfo("Deactivating lobby scene objects. Lobby scene name: {0}", lobby->Name());
    SwitchOff(lobby);
    LogInfo("Successfully deactivated lobby scene objects");
}

void SceneTransitionManager::Complete(const ExperiencePtr& target) {
    currentExperience = target;
    currentExperienceScene = std::exchange(incomingScene, nullptr);
    hasLeftCurrentScene = false;
    // This puts a new progress object in place, so the id below has to be set afterwards. Whoever
    // holds the old pointer keeps the finished transition's values.
    BecomeIdle();
    currentProgress->currentExperienceId = target->experienceId;

    // Before the events, so that a transition which a listener starts takes the overlay over.
    if (useFadeTransition) fadeIn = StartRoutine(FadeTo(0));
    Play(transitionCompleteSound);
    onTransitionCompleted.Raise(target->experienceId);
    onExperienceChanged.Raise(target);
    LogInfo("Successfully transitioned to experience: {0}", target->experienceName);
}

Routine SceneTransitionManager::Report(float fraction, std::string status) {
    currentProgress->progressPercent = Clamp01(fraction);
    currentProgress->statusMessage = std::move(status);
    // Listeners receive the live object and not a snapshot: the next report changes the one they
    // hold.
    co_return onTransitionProgress.Raise(currentProgress);
}

Routine SceneTransitionManager::ReturnToExistingLobby() {
    const std::string name = NameOr(currentExperience, "NULL");
    Log().Info("ReturnToExistingLobby — experience={0}, expScene={1}, lobbyScene={2}", name,
               currentExperienceScene != nullptr, lobbyScene != nullptr);

    // Holding the scene here makes IsReturning true during the unload, which keeps StartTransition
    // and a second return out.
    departingScene = std::exchange(currentExperienceScene, nullptr);
    if (departingScene) {
        Log().Info("Deactivating experience scene: {0}", name);
        // Hidden first, so the experience disappears at once and not when the unload ends.
        SwitchOff(departingScene);
        Log().Info("Unloading experience scene: {0}", name);
        const auto unload = Scenes().Unload(departingScene);
        co_await unload;
        Log().Info("Experience scene unloaded successfully");
    }

    Log().Info("Reactivating lobby scene objects");
    // Cleared only after the unload, so GetCurrentExperience names the old experience until the
    // lobby is about to appear.
    currentExperience = nullptr;
    // Drops the finished transition's handle, so a cancel in the lobby has nothing to act on.
    activeTransition.reset();
    BecomeIdle();
    Enter(lobbyScene);
    LogInfo("Current active experience changed to: lobby");
    LogInfo("Successfully returned to lobby");
    onReturnedToLobby.Raise();
}

void SceneTransitionManager::RollBack() {
    fadeIn.Stop();
    if (overlay) {
        overlay->alpha = 0;
        overlay->blocksInput = false;
    }
    if (load) std::exchange(load, nullptr)->Cancel();
    Scene* abandoned = std::exchange(incomingScene, nullptr);
    Scenes().Unload(abandoned);
    // A cancel before Activate ends here: the old scene was not hidden, so it needs no bringing
    // back.
    if (!std::exchange(hasLeftCurrentScene, false)) return;

    SwitchOff(abandoned);
    // The previous experience may have been unloaded before a failure in Activating or Cleaning.
    // With its scene gone, the student goes back to the lobby instead.
    if (!currentExperienceScene) currentExperience = nullptr;
    Enter(currentExperience ? currentExperienceScene : lobbyScene);
}

// Undoes nothing: a dark overlay and a loaded scene stay as they are until CancelTransition. The
// state is set before the event, so a listener may cancel from inside it.
void SceneTransitionManager::Fail(const std::string& message) {
    LogError("SceneTransitionManager: {0}", message);
    currentProgress->errorMessage = message;
    currentProgress->hasError = true;
    currentProgress->state = State::Error;
    Play(errorSound);
    onTransitionFailed.Raise(message);
}

void SceneTransitionManager::Play(const std::shared_ptr<AudioClip>& clip) const {
    if (audioSource) audioSource->PlayOneShot(clip);
}

} // namespace ORV
