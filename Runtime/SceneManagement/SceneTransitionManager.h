#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Overlay.h"
#include "Runtime/SceneManagement/ExperienceConfiguration.h"
#include "Runtime/SceneManagement/TransitionProgress.h"

namespace ORV {

/// Moves the student between the lobby and the experiences, one transition at a time. The lobby is loaded
/// once, and hidden by switching its roots off; an experience is loaded beside it and unloaded when left.
class SceneTransitionManager final : public Engine::Component {
public:
    /// The id of the transition that loads the lobby when there is none to return to.
    static constexpr std::string_view kLobbyId = "lobby";

    std::shared_ptr<ExperienceConfiguration> experienceConfig;
    std::string lobbyScenePath;
    std::vector<Engine::Ref<Engine::SceneObject>> persistentObjects;
    bool validateOnStart = true;
    float networkSyncTimeout = 30;
    float transitionFadeDuration = 1;
    bool useFadeTransition = true;
    Engine::Color fadeColor{0, 0, 0, 1};
    std::shared_ptr<Engine::AudioClip> transitionStartSound;
    std::shared_ptr<Engine::AudioClip> transitionCompleteSound;
    std::shared_ptr<Engine::AudioClip> errorSound;

    Engine::Event<std::string> onTransitionStarted;
    Engine::Event<std::shared_ptr<TransitionProgress>> onTransitionProgress;
    Engine::Event<std::string> onTransitionCompleted;
    Engine::Event<std::string> onTransitionFailed;
    Engine::Event<ExperiencePtr> onExperienceChanged;
    Engine::Event<> onReturnedToLobby;

    /// For code that would otherwise go on waiting for a completion or a failure.
    Engine::Event<> onTransitionCancelled;

    /// False when it is refused, which only warns, and when it fails or is cancelled at once.
    bool StartTransition(const std::string& experienceId, bool isNetworkHost = true);

    /// False when it is refused. A loaded lobby comes back without a fade, and only `onReturnedToLobby`
    /// is raised.
    bool ReturnToLobby(bool isNetworkHost = true);

    /// Puts the student back where the transition began, and is the one way out of `Error`. Ignored in
    /// `Activating` and `Cleaning`.
    void CancelTransition();

    ExperienceList GetCompatibleExperiences(int playerCount, bool isVR) const;

    /// Null in the lobby.
    ExperiencePtr GetCurrentExperience() const { return currentExperience; }
    SceneTransitionState GetCurrentState() const { return currentProgress->state; }
    std::shared_ptr<TransitionProgress> GetCurrentProgress() const { return currentProgress; }

    /// What the running transition has loaded; null before that, and once it has completed.
    Engine::Scene* GetIncomingScene() const { return incomingScene; }

    // For a network layer. The host's wait does not consult the clients.
    void OnClientReady(const std::string& clientId);
    void OnClientError(std::string_view clientId, std::string_view errorMessage);
    bool AreAllClientsReady(int expected) const { return Engine::CountOf(clientsReady) >= expected; }

    /// Destroys the roots of the active scene, apart from `persistentObjects`.
    void CleanupNonPersistentObjects();

    static void Describe(Engine::Type<SceneTransitionManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void BuildOverlay();
    Engine::Routine ValidateConfiguration();
    Engine::Routine LoadLobby();
    Engine::Scene* FindLobby();

    bool Launch(ExperiencePtr target, bool isNetworkHost);
    Engine::Routine ExecuteTransition(ExperiencePtr target, bool isNetworkHost);
    Engine::Routine FadeTo(float alpha);
    Engine::Routine Preload(ExperiencePtr target);
    Engine::Routine WaitForClients();
    Engine::Routine Activate(ExperiencePtr target);
    Engine::Routine CleanUp();
    Engine::Routine UnloadPrevious();
    void LeaveCurrentScene();
    void Complete(const ExperiencePtr& target);

    /// A routine, so that a transition which a listener cancels goes no further.
    Engine::Routine Report(float fraction, std::string status);

    Engine::Routine ReturnToExistingLobby();
    void RollBack();
    void Fail(const std::string& message);
    void Play(const std::shared_ptr<Engine::AudioClip>& clip) const;

    bool IsIdle() const { return GetCurrentState() == SceneTransitionState::Idle; }
    bool IsReturning() const { return departingScene != nullptr; }
    bool HasFailed() const { return currentProgress->hasError; }
    void BecomeIdle() { currentProgress = std::make_shared<TransitionProgress>(); }

    std::shared_ptr<TransitionProgress> currentProgress = std::make_shared<TransitionProgress>();
    ExperiencePtr currentExperience;
    std::vector<std::string> clientsReady;

    Engine::Ref<Engine::Scene> lobbyScene;
    Engine::Ref<Engine::Scene> currentExperienceScene;
    Engine::Ref<Engine::Scene> incomingScene;
    Engine::Ref<Engine::Scene> departingScene; ///< While a return unloads it.
    bool hasLeftCurrentScene = false;          ///< In this transition, so that a cancel must bring it back.

    std::optional<Engine::RoutineHandle> activeTransition; ///< Kept after the routine has ended.
    std::shared_ptr<Engine::SceneOperation> load;
    Engine::RoutineHandle fadeIn;
    Engine::Ref<Engine::Overlay> overlay;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace ORV
