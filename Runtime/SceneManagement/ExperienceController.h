/*
 * Declares the lobby's selector component, with public settings and displays, events for listeners
 * and private state derived from them. Changes should go through the setters: they raise the
 * events, refresh the list and update the can-start flag, which a direct write to a field does
 * not. The Draw methods are const and only copy the state to whichever displays are set.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextDisplay.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"

namespace ORV {

/// The lobby's selector: offers the experiences that suit the players, starts the chosen one and mirrors
/// the transition. Every display is optional. Without a transition manager it stays inert.
class ExperienceController final : public Engine::Component {
public:
    Engine::Ref<Engine::TextDisplay> selectedExperienceText;
    Engine::Ref<Engine::TextDisplay> experienceDescriptionText;
    Engine::Ref<Engine::Image> experiencePreviewImage;
    Engine::Ref<Engine::TextDisplay> requirementsText;
    Engine::Ref<Engine::TextDisplay> playerCountText;
    Engine::Ref<Engine::TextDisplay> vrModeText;
    Engine::Ref<Engine::TextDisplay> canStartText;
    Engine::Ref<Engine::SceneObject> transitionProgressPanel;
    Engine::Ref<Engine::Slider> transitionProgressBar;
    Engine::Ref<Engine::TextDisplay> transitionStatusText;
    // Looked up by name on first need; if left empty, no keyboard is hidden.
    std::string keyboard_root_name = "ORV_Keyboard";
    int currentPlayerCount = 1;
    bool isVRSession = true;
    bool isNetworkHost = true;

    Engine::Event<ExperienceList> onCompatibleExperiencesChanged;
    // Not raised when the selection is cleared.
    Engine::Event<ExperiencePtr> onExperienceSelected;
    Engine::Event<ExperiencePtr> onSelectionChanged; ///< Also when it becomes null.
    Engine::Event<int> onPlayerCountChanged;
    Engine::Event<bool> onVRModeChanged;
    Engine::Event<bool> onHostStatusChanged;
    // Raised on changes of the flag; ShowController resets the flag first, so a start that is
    // still possible is raised again.
    Engine::Event<bool> onCanStartExperienceChanged;
    // Also raised for the transition to the lobby, with the lobby's id.
    Engine::Event<std::string> onTransitionStarted;
    Engine::Event<std::shared_ptr<TransitionProgress>> onTransitionProgress;
    Engine::Event<std::string> onTransitionCompleted;
    Engine::Event<std::string> onTransitionFailed;

    // Among the compatible experiences only.
    void SelectExperienceById(std::string_view experienceId);
    void SelectExperienceByName(std::string_view experienceName);

    void StartSelectedExperience();
    void ReturnToLobby();
    void CancelTransition();

    void SetPlayerCount(int playerCount);
    void IncrementPlayerCount();
    void DecrementPlayerCount();
    void SetVRMode(bool isVR);
    void ToggleVRMode() { SetVRMode(!isVRSession); }
    void SetNetworkHost(bool isHost);

    /// A selection that drops out of the list gives way to the list's first entry.
    void RefreshCompatibleExperiences();

    // Hiding moves the selector out of sight; it stays active.
    void ShowController();
    void HideController();

    ExperiencePtr GetSelectedExperience() const { return selectedExperience; }
    // Returns a copy of the list, so a later refresh does not alter what the caller holds; the
    // experiences themselves are shared.
    ExperienceList GetCompatibleExperiences() const { return compatibleExperiences; }
    int GetPlayerCount() const { return currentPlayerCount; }
    bool GetVRMode() const { return isVRSession; }
    bool GetIsNetworkHost() const { return isNetworkHost; }
    bool GetCanStartExperience() const { return canStartExperience; }

    /// `Error` without a transition manager.
    SceneTransitionState GetTransitionState() const;
    std::shared_ptr<TransitionProgress> GetTransitionProgress() const;
    // Every state but `Idle` counts, `Error` included. It is therefore also true without a
    // manager, which keeps the can-start flag false.
    bool IsTransitionInProgress() const { return GetTransitionState() != SceneTransitionState::Idle; }

    static void Describe(Engine::Type<ExperienceController>& type);

private:
    void OnStart() override;

    void FollowTransitions();
    void OnTransitionStarted(const std::string& experienceId);
    void OnTransitionStateChanged();
    void OnReturnedToLobby();

    void SelectBy(std::string ExperienceDefinition::*key, std::string_view keyName, std::string_view value);
    void Select(const ExperiencePtr& experience);
    bool IsSelectionCompatible() const;
    void UpdateCanStart();
    Engine::SceneObject* keyboard_root();

    void DrawAll() const;
    void DrawExperience() const;
    void DrawSettings() const;
    void DrawCanStart() const;
    void DrawTransition() const;

    // Null until OnStart has found it, so the methods that use it test it first.
    Engine::Ref<SceneTransitionManager> transitionManager;
    ExperiencePtr selectedExperience;
    ExperienceList compatibleExperiences;
    // The last result of UpdateCanStart, kept so that a change can be told from a repeat.
    bool canStartExperience = false;
    // Set by the first transition to anything but the lobby and never reset; from then on the
    // keyboard is kept hidden in the lobby.
    bool _has_started_experience = false;
    Engine::Ref<Engine::SceneObject> _keyboard_root;
    const Engine::Vec3 _hidden_stash_position{0, -10000, 0};
    // Meaningful only while `_is_hidden` is true: HideController saves it and ShowController
    // restores it.
    Engine::Vec3 _original_position{};
    bool _is_hidden = false;
};

} // namespace ORV
