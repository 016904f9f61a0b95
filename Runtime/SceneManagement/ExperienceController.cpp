/*
 * Keeps a selection, a list of compatible experiences and a can-start flag in step with the player
 * count, the VR mode, the host status and the transition manager. Changed settings lead to a
 * refresh of the list, which may replace the selection, and then to a new can-start flag. Starting
 * goes through the manager, whose events come back here, update the displays and are passed on to
 * this component's own listeners. OnStart has to find the manager first, since the list, selection
 * and transitions all depend on it.
 */
#include "Runtime/SceneManagement/ExperienceController.h"

#include <limits>

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

Logger Log() { return {true, "[ExperienceController] "}; }

// ShowText is handed the display even when it is unset, but the colour is written directly and so
// needs its own null test.
void ShowTinted(TextDisplay* display, std::string text, Color color) {
    ShowText(display, std::move(text));
    if (display) display->color = color;
}

} // namespace

void ExperienceController::SelectExperienceById(std::string_view experienceId) {
    SelectBy(&ExperienceDefinition::experienceId, "ID", experienceId);
}

void ExperienceController::SelectExperienceByName(std::string_view experienceName) {
    SelectBy(&ExperienceDefinition::experienceName, "name", experienceName);
}

// Each guard gives its own reason for refusing, except that a missing manager ends the call
// silently.
void ExperienceController::StartSelectedExperience() {
    Log().Info("StartSelectedExperience called — selected={0}, isHost={1}, state={2}, canStart={3}",
               NameOr(selectedExperience, "NULL"), isNetworkHost,
               transitionManager ? EnumName(GetTransitionState()) : "", canStartExperience);
    if (!selectedExperience) return LogWarning("No experience selected");
    if (!isNetworkHost) return LogWarning("Only the network host can start experiences");
    // This has to come before the progress test: without a manager the state reads as `Error`,
    // which would be reported as a transition in progress.
    if (!transitionManager) return;
    if (IsTransitionInProgress()) return LogWarning("Transition already in progress (state={0})", GetTransitionState());
    // The flag also covers host status and progress, but both have been tested above, so what
    // remains to report here is the compatibility of the selection.
    if (!canStartExperience) return LogWarning("Cannot start experience - requirements not met");

    Log().Info("All guards passed — starting transition to {0}", selectedExperience->experienceId);
    transitionManager->StartTransition(selectedExperience->experienceId, isNetworkHost);
}

void ExperienceController::ReturnToLobby() {
    if (transitionManager) transitionManager->ReturnToLobby(isNetworkHost);
}

void ExperienceController::CancelTransition() {
    if (transitionManager) transitionManager->CancelTransition();
}

// Counts below 1 are stored as 1, so a request for -3 at a count of 4 stores 1 and announces 1.
// The event is raised before the list is refreshed, so at that point the list still belongs to the
// old count.
void ExperienceController::SetPlayerCount(int playerCount) {
    if (playerCount == currentPlayerCount) return;
    currentPlayerCount = std::max(playerCount, 1);
    onPlayerCountChanged.Raise(currentPlayerCount);
    RefreshCompatibleExperiences();
    DrawSettings();
}

void ExperienceController::IncrementPlayerCount() {
    // The field is public and can hold any int, so the limit is tested first: signed overflow is
    // undefined behaviour.
    if (currentPlayerCount < std::numeric_limits<int>::max()) SetPlayerCount(currentPlayerCount + 1);
}

void ExperienceController::DecrementPlayerCount() {
    if (currentPlayerCount > std::numeric_limits<int>::min()) SetPlayerCount(currentPlayerCount - 1);
}

void ExperienceController::SetVRMode(bool isVR) {
    // The exchange stores the new mode and returns the old one, so an unchanged mode raises no
    // event and refreshes nothing.
    if (std::exchange(isVRSession, isVR) == isVR) return;
    onVRModeChanged.Raise(isVR);
    RefreshCompatibleExperiences();
    DrawSettings();
}

void ExperienceController::SetNetworkHost(bool isHost) {
    if (std::exchange(isNetworkHost, isHost) == isHost) return;
    onHostStatusChanged.Raise(isHost);
    // Host status has no influence on which experiences are compatible, so the list needs no
    // refresh here.
    UpdateCanStart();
}

void ExperienceController::RefreshCompatibleExperiences() {
    if (!transitionManager) return;
    ExperienceList fresh = transitionManager->GetCompatibleExperiences(currentPlayerCount, isVRSession);
    // A member pointer works as a projection on shared pointers too, because std::invoke
    // dereferences them. It needs entries that are not null.
    constexpr auto id = &ExperienceDefinition::experienceId;
    // Ids are compared in order and number, so [A, B] against [B, A] is a change. When they match,
    // the old list and its pointers stay and no event is raised.
    if (std::ranges::equal(fresh, compatibleExperiences, {}, id, id)) return;

    compatibleExperiences = std::move(fresh);
    onCompatibleExperiencesChanged.Raise(compatibleExperiences);
    // With B selected and a list that goes from [A, B] to [A, C], the selection moves to A; an
    // empty list clears it. Where nothing was selected, nothing gets selected here. The list is
    // stored and announced before the selection moves.
    if (selectedExperience && !Contains(compatibleExperiences, selectedExperience))
        Select(EntryAt(compatibleExperiences, 0));
    // Needed for a selection that stays, since Select is not called then. After a Select, this
    // finds the flag already up to date.
    UpdateCanStart();
}

void ExperienceController::ShowController() {
    // The position is restored only after a hide. Otherwise the selector would jump to a position
    // that was never saved.
    if (std::exchange(_is_hidden, false)) {
        Object().SetPosition(_original_position);
        Log().Info("ShowController — restored position to {0}", _original_position);
    }
    RefreshCompatibleExperiences();
    canStartExperience = false; // So that a possible start is announced again.
    UpdateCanStart();
    DrawAll();
}

void ExperienceController::HideController() {
    // A second hide must stop here, or the stash position would be saved as the original one and
    // the selector could not be brought back.
    if (std::exchange(_is_hidden, true)) return;
    // The position has to be read before the move below overwrites it.
    _original_position = Object().Position();
    Object().SetPosition(_hidden_stash_position);
    Log().Info("HideController — stashed at {0} (was {1})", _hidden_stash_position, _original_position);
}

SceneTransitionState ExperienceController::GetTransitionState() const {
    return transitionManager ? transitionManager->GetCurrentState() : SceneTransitionState::Error;
}

// Null without a manager, so callers have to test the result, as DrawTransition does.
std::shared_ptr<TransitionProgress> ExperienceController::GetTransitionProgress() const {
    return transitionManager ? transitionManager->GetCurrentProgress() : nullptr;
}

// The selection, the compatible list and the can-start flag are not registered as fields; they are
// offered through their getter operations, which leaves changing them to this class.
void ExperienceController::Describe(Type<ExperienceController>& type) {
    using Self = ExperienceController;
    type.Field("selectedExperienceText", &Self::selectedExperienceText);
    type.Field("experienceDescriptionText", &Self::experienceDescriptionText);
    type.Field("experiencePreviewImage", &Self::experiencePreviewImage)
        .Tooltip("Its object is switched off while there is no picture");
    type.Field("requirementsText", &Self::requirementsText);
    type.Field("playerCountText", &Self::playerCountText);
    type.Field("vrModeText", &Self::vrModeText);
    type.Field("canStartText", &Self::canStartText);
    type.Field("transitionProgressPanel", &Self::transitionProgressPanel).Tooltip("Shown during a transition");
    type.Field("transitionProgressBar", &Self::transitionProgressBar);
    type.Field("transitionStatusText", &Self::transitionStatusText);
    type.Field("keyboard_root_name", &Self::keyboard_root_name)
        .Tooltip("The lobby keyboard's root object, which stays hidden once an experience has started");
    type.Field("currentPlayerCount", &Self::currentPlayerCount);
    type.Field("isVRSession", &Self::isVRSession);
    type.Field("isNetworkHost", &Self::isNetworkHost).Tooltip("Only the host may start experiences");

    type.Field("onCompatibleExperiencesChanged", &Self::onCompatibleExperiencesChanged);
    type.Field("onExperienceSelected", &Self::onExperienceSelected);
    type.Field("onSelectionChanged", &Self::onSelectionChanged);
    type.Field("onPlayerCountChanged", &Self::onPlayerCountChanged);
    type.Field("onVRModeChanged", &Self::onVRModeChanged);
    type.Field("onHostStatusChanged", &Self::onHostStatusChanged);
    type.Field("onCanStartExperienceChanged", &Self::onCanStartExperienceChanged);
    type.Field("onTransitionStarted", &Self::onTransitionStarted);
    type.Field("onTransitionProgress", &Self::onTransitionProgress);
    type.Field("onTransitionCompleted", &Self::onTransitionCompleted);
    type.Field("onTransitionFailed", &Self::onTransitionFailed);

    type.Operation("SelectExperienceById", &Self::SelectExperienceById);
    type.Operation("SelectExperienceByName", &Self::SelectExperienceByName);
    type.Operation("StartSelectedExperience", &Self::StartSelectedExperience);
    type.Operation("ReturnToLobby", &Self::ReturnToLobby);
    type.Operation("CancelTransition", &Self::CancelTransition);
    type.Operation("SetPlayerCount", &Self::SetPlayerCount);
    type.Operation("IncrementPlayerCount", &Self::IncrementPlayerCount);
    type.Operation("DecrementPlayerCount", &Self::DecrementPlayerCount);
    type.Operation("SetVRMode", &Self::SetVRMode);
    type.Operation("ToggleVRMode", &Self::ToggleVRMode);
    type.Operation("SetNetworkHost", &Self::SetNetworkHost);
    type.Operation("RefreshCompatibleExperiences", &Self::RefreshCompatibleExperiences);
    type.Operation("ShowController", &Self::ShowController);
    type.Operation("HideController", &Self::HideController);
    type.Operation("GetSelectedExperience", &Self::GetSelectedExperience);
    type.Operation("GetCompatibleExperiences", &Self::GetCompatibleExperiences);
    type.Operation("GetPlayerCount", &Self::GetPlayerCount);
    type.Operation("GetVRMode", &Self::GetVRMode);
    type.Operation("GetIsNetworkHost", &Self::GetIsNetworkHost);
    type.Operation("GetCanStartExperience", &Self::GetCanStartExperience);
    type.Operation("GetTransitionState", &Self::GetTransitionState);
    type.Operation("GetTransitionProgress", &Self::GetTransitionProgress);
    type.Operation("IsTransitionInProgress", &Self::IsTransitionInProgress);
}

// Without a manager, neither event handlers nor displays are set up. With one, the handlers are
// added before the first refresh.
void ExperienceController::OnStart() {
    transitionManager = Find<SceneTransitionManager>();
    if (!transitionManager) return LogError("ExperienceController: No SceneTransitionManager found in scene!");
    FollowTransitions();
    RefreshCompatibleExperiences();
    // Needed even after the refresh, which draws nothing when the manager's first list is empty
    // and so equals the initial one.
    DrawAll();
}

// Every handler is added with `this` as its owner. For progress, completion and failure, this
// component's own state or displays are updated before its own event is raised, so listeners are
// told last. A cancellation updates the state but has no event of its own here, and a change of
// the active experience is only logged.
void ExperienceController::FollowTransitions() {
    SceneTransitionManager& manager = *transitionManager;
    manager.onTransitionStarted.Add(this, &ExperienceController::OnTransitionStarted);
    manager.onTransitionProgress.Add(this, [this](const std::shared_ptr<TransitionProgress>& progress) {
        DrawTransition();
        onTransitionProgress.Raise(progress);
    });
    manager.onTransitionCompleted.Add(this, [this](const std::string& experienceId) {
        OnTransitionStateChanged();
        onTransitionCompleted.Raise(experienceId);
    });
    manager.onTransitionFailed.Add(this, [this](const std::string& message) {
        OnTransitionStateChanged();
        onTransitionFailed.Raise(message);
    });
    manager.onTransitionCancelled.Add(this, &ExperienceController::OnTransitionStateChanged);
    manager.onExperienceChanged.Add(this, [](const ExperiencePtr& experience) {
        LogInfo("Current active experience changed to: {0}", NameOr(experience, "None"));
    });
    manager.onReturnedToLobby.Add(this, &ExperienceController::OnReturnedToLobby);
}

void ExperienceController::OnTransitionStarted(const std::string& experienceId) {
    // A transition to the lobby hides nothing and does not count as a started experience.
    if (experienceId != SceneTransitionManager::kLobbyId) {
        _has_started_experience = true;
        HideController();
        if (SceneObject* keyboard = keyboard_root()) {
            keyboard->SetActive(false);
            Log().Info("Hid keyboard for experience transition");
        }
    }
    // Comes after the hiding and before the event, so that the can-start flag already reflects the
    // transition when listeners are told.
    OnTransitionStateChanged();
    onTransitionStarted.Raise(experienceId);
}

void ExperienceController::OnTransitionStateChanged() {
    UpdateCanStart();
    DrawTransition();
}

void ExperienceController::OnReturnedToLobby() {
    Log().Info("Returned to lobby — showing experience selector");
    // Refreshes the list before anything is drawn, and announces a possible start again.
    ShowController();
    SceneObject* keyboard = keyboard_root();
    // Before the first started experience the keyboard is left as it is; afterwards it is switched
    // off again on every return.
    if (!_has_started_experience || !keyboard) return;
    keyboard->SetActive(false);
    Log().Info("Keeping keyboard hidden (PIN retained from earlier)");
}

// `key` chooses the string member to compare, so both public selectors share this search;
// `keyName` only words the warning. The first match wins, which matters for names that occur
// twice. A failed search leaves the selection unchanged.
void ExperienceController::SelectBy(std::string ExperienceDefinition::*key, std::string_view keyName,
                                    std::string_view value) {
    if (!transitionManager) return;
    if (const ExperiencePtr match = EntryWith(compatibleExperiences, key, value)) Select(match);
    else LogWarning("Experience with {0} '{1}' not found in compatible experiences list", keyName, value);
}

// Selecting the current experience again does nothing. A null clears the selection: it raises
// onSelectionChanged but not onExperienceSelected.
void ExperienceController::Select(const ExperiencePtr& experience) {
    if (std::exchange(selectedExperience, experience) == experience) return;
    if (experience) onExperienceSelected.Raise(experience);
    onSelectionChanged.Raise(selectedExperience);
    UpdateCanStart();
    DrawExperience();
    // UpdateCanStart draws only when the flag changes. The text also names the reason for a
    // refusal, and that can change while the flag stays false, as when the selection is cleared on
    // a client that is the host but cannot start.
    DrawCanStart();
    LogInfo("Selected experience: {0}", NameOr(selectedExperience, "None"));
}

// False without a selection, so UpdateCanStart needs no null test of its own.
bool ExperienceController::IsSelectionCompatible() const {
    return selectedExperience && selectedExperience->IsCompatible(currentPlayerCount, isVRSession);
}

// The one place that works out the flag, from host status, selection and transition state. The
// event is raised and the text redrawn only on a change, so this can be called after any step that
// might affect the flag.
void ExperienceController::UpdateCanStart() {
    const bool canStart = isNetworkHost && IsSelectionCompatible() && !IsTransitionInProgress();
    if (std::exchange(canStartExperience, canStart) == canStart) return;
    onCanStartExperienceChanged.Raise(canStart);
    DrawCanStart();
}

// The found object is kept for later calls, while a failed search is tried again on the next one.
// An empty name means no search, and the result may be null.
SceneObject* ExperienceController::keyboard_root() {
    if (!_keyboard_root && !keyboard_root_name.empty()) {
        _keyboard_root = FindObject(keyboard_root_name);
        if (_keyboard_root) Log().Info("Found keyboard root: {0}", keyboard_root_name);
    }
    return _keyboard_root;
}

void ExperienceController::DrawAll() const {
    DrawExperience();
    DrawSettings();
    DrawCanStart();
    DrawTransition();
}

void ExperienceController::DrawExperience() const {
    const ExperiencePtr shown = selectedExperience;
    ShowText(selectedExperienceText, NameOr(shown, "No Experience Selected"));
    ShowText(experienceDescriptionText, shown ? shown->description : "Select an experience to see details.");
    ShowText(requirementsText, shown ? shown->GetRequirementsString() : "");
    if (!experiencePreviewImage) return;

    const bool hasPicture = shown && shown->previewImage;
    // The picture is set before its object is switched on. Without one, the old picture stays in
    // place but its object is switched off.
    if (hasPicture) experiencePreviewImage->picture = shown->previewImage;
    experiencePreviewImage->Object().SetActive(hasPicture);
}

void ExperienceController::DrawSettings() const {
    ShowText(playerCountText, Format("Players: {0}", currentPlayerCount));
    ShowText(vrModeText, isVRSession ? "Mode: VR" : "Mode: Desktop");
}

// The first reason that applies is shown: a client that is not the host and has no selection reads
// "Only Host Can Start". The null test must precede the compatibility test, which fails for a
// missing selection too. The last branch is reached when all conditions hold but the stored flag
// has not caught up yet.
void ExperienceController::DrawCanStart() const {
    if (!isNetworkHost) ShowTinted(canStartText, "Only Host Can Start", kGrey);
    else if (!selectedExperience) ShowTinted(canStartText, "No Experience Selected", kRed);
    else if (!IsSelectionCompatible()) ShowTinted(canStartText, "Requirements Not Met", kRed);
    else if (IsTransitionInProgress()) ShowTinted(canStartText, "Transition In Progress", kYellow);
    else if (canStartExperience) ShowTinted(canStartText, "Ready to Start", kGreen);
    else ShowTinted(canStartText, "Cannot Start", kRed);
}

void ExperienceController::DrawTransition() const {
    // Set on every call, so that the same method also takes the panel away once the state is
    // `Idle` again.
    if (transitionProgressPanel) transitionProgressPanel->SetActive(IsTransitionInProgress());
    const auto progress = GetTransitionProgress();
    // Outside a transition the bar and the text keep their last values.
    if (!IsTransitionInProgress() || !progress) return;

    if (transitionProgressBar) transitionProgressBar->SetValue(progress->progressPercent);
    // An error takes the place of the status message. Both branches set the colour, so the red of
    // an earlier error does not stay on later messages.
    if (progress->hasError) ShowTinted(transitionStatusText, "Error: " + progress->errorMessage, kRed);
    else ShowTinted(transitionStatusText, progress->statusMessage, kWhite);
}

} // namespace ORV
