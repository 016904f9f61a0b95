/*
 * Turns text typed on the keyboard into a signed-in student. `SubmitPIN` receives it on Enter or,
 * through `OnTextChanged`, once it is long enough, and the roster lookup then leads to a sign-in,
 * a counted failure or a refusal by the hub's name rules. Two flags close the panel meanwhile: one
 * during the welcome, ended by a delayed reset, and one during a lockout, ended by the countdown
 * in `OnUpdate`. Failures add up until a sign-in or the end of a lockout sets them to zero.
 */
#include "Runtime/Session/ORVStudentPINLogin.h"

#include "Engine/Core/Text.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVUsernameManager.h"

namespace ORV {

using namespace Engine;

void ORVStudentPINLogin::SubmitPIN(const std::string& pin) {
    if (_isLockedOut || _isAuthenticating) return;
    if (!HasRoster()) {
        ShowStatus(Status::Failure, noRosterMessage);
        return Log().Warning("No roster data assigned or roster is empty");
    }
    const ORVRosterData::StudentEntry* student = rosterData->GetStudentByPIN(pin);
    if (!student) return CountWrongPIN();

    // Copied, because `student` points into the roster, which a listener called further on could
    // change.
    const std::string name = student->name;
    ORVManager& hub = ORVManager::Instance();
    // Asked before `SignIn`, so that no name or PIN is stored for a student whom the hub would
    // refuse.
    const std::optional<std::string> refusal = hub.FindUsernameProblem(name);
    if (!refusal) return SignIn(name, pin);
    hub.AuthenticateUser(name); // So that the hub reports its refusal to its own listeners.
    // The PIN was right, so this doesn't count as a failed attempt.
    AskAgain(*refusal);
}

void ORVStudentPINLogin::ResetState() {
    // Must come before `RefreshDisplay`, which keeps the status text while this flag is set.
    _isAuthenticating = false;
    ClearEntry();
    RefreshDisplay();
}

void ORVStudentPINLogin::ClearLockout() {
    // Cleared before the reset, since `RefreshDisplay` picks the instruction line by this flag.
    _isLockedOut = false;
    _failedAttempts = 0;
    _lockoutTimer = 0;
    ResetState();
}

void ORVStudentPINLogin::Describe(Type<ORVStudentPINLogin>& type) {
    using Self = ORVStudentPINLogin;
    type.Field("rosterData", &Self::rosterData).Tooltip("The class roster");
    type.Field("keyboard", &Self::keyboard).Tooltip("The keyboard on which the PIN is typed");
    type.Field("pinInputField", &Self::pinInputField).Tooltip("Shows the PIN, masked, while it is typed");
    type.Field("classNameText", &Self::classNameText).Tooltip("Shows the roster's class name");
    type.Field("statusText", &Self::statusText).Tooltip("Shows welcome and error messages");
    type.Field("instructionText", &Self::instructionText).Tooltip("Shows the instruction line");
    type.Field("pinLength", &Self::pinLength).Tooltip("Digits in a PIN");
    type.Field("maxAttempts", &Self::maxAttempts).Tooltip("Failed attempts before the lockout");
    type.Field("welcomeDisplayDuration", &Self::welcomeDisplayDuration).Tooltip("Seconds before the panel resets");
    type.Field("lockoutDuration", &Self::lockoutDuration).Tooltip("Seconds that a lockout lasts");
    type.Field("autoSubmitOnComplete", &Self::autoSubmitOnComplete).Tooltip("Try a full PIN without waiting for Enter");
    type.Field("instructionMessage", &Self::instructionMessage);
    type.Field("invalidPINMessage", &Self::invalidPINMessage).Tooltip("The number of attempts left follows it");
    type.Field("lockoutMessage", &Self::lockoutMessage);
    type.Field("noRosterMessage", &Self::noRosterMessage);
    type.Field("onStudentAuthenticated", &Self::onStudentAuthenticated).Tooltip("Carries the student's name");
    type.Field("onLoginFailed", &Self::onLoginFailed).Tooltip("A wrong PIN below the limit, or a refused name");
    type.Field("onLockedOut", &Self::onLockedOut);

    type.Operation("SubmitPIN", &Self::SubmitPIN);
    type.Operation("ResetState", &Self::ResetState);
    type.Operation("ClearLockout", &Self::ClearLockout);
    type.Operation("GetFailedAttempts", &Self::GetFailedAttempts);
    type.Operation("IsLockedOut", &Self::IsLockedOut);
}

void ORVStudentPINLogin::OnStart() {
    ORVUsernameManager::Instance(); // Reads the stored PINs now rather than at the first sign-in.
    SetUpKeyboard();
    RefreshDisplay();
}

void ORVStudentPINLogin::OnUpdate() {
    if (!_isLockedOut) return;
    _lockoutTimer -= Time::Delta();
    // Written as a negation so that a NaN timer also ends the lockout. A duration of zero or less
    // ends it at the next update.
    if (!(_lockoutTimer > 0)) ClearLockout();
}

void ORVStudentPINLogin::SetUpKeyboard() {
    if (!keyboard) return Log().Warning("No keyboard assigned");
    // The panel's PIN length replaces whatever limit the keyboard had.
    keyboard->maxInputLength = pinLength;
    keyboard->clearOnSubmit = true;
    keyboard->onTextChanged.Add(this, &ORVStudentPINLogin::OnTextChanged);
    keyboard->onTextSubmitted.Add(this, &ORVStudentPINLogin::SubmitPIN);

    // The field is optional: PINs arrive through the keyboard events registered above, not from
    // it.
    if (!pinInputField) return;
    ORVInputField& field = *pinInputField;
    field.placeholder = "- - - -";
    field.SetInputType(ORVInputField::InputType::Password);
    field.SetValidationPattern("^[0-9]+$");
    field.SetMaxLength(pinLength);
    field.Focus();
}

void ORVStudentPINLogin::OnTextChanged(const std::string& text) {
    // With a length of 4, "123" waits and "1234" is submitted. The test for empty text matters
    // when the length is 0, where a cleared keyboard would count as a full PIN.
    if (autoSubmitOnComplete && !text.empty() && Utf16Length(text) >= pinLength) SubmitPIN(text);
}

void ORVStudentPINLogin::SignIn(const std::string& name, const std::string& pin) {
    // Set first, so that a PIN submitted by a listener during the steps below is ignored.
    _isAuthenticating = true;
    _failedAttempts = 0;
    Log().Info("Student authenticated: {0}", name);

    ORVUsernameManager& store = ORVUsernameManager::Instance();
    // Name and PIN are stored before the hub announces the sign-in, so its listeners can already
    // find them.
    store.SetStudentName(name);
    store.SetPINForStudent(name, pin);
    ORVManager::Instance().AuthenticateUser(name);

    ShowStatus(Status::Success, Format("Welcome, {0}!", name));
    onStudentAuthenticated.Raise(name);
    CallAfter(welcomeDisplayDuration, [this] { ResetState(); });
}

void ORVStudentPINLogin::CountWrongPIN() {
    ++_failedAttempts;
    Log().Warning("Invalid PIN attempt {0}/{1}", _failedAttempts, maxAttempts);
    // With a limit of 5, the first four failures show 4, 3, 2 and 1 attempts left and the fifth
    // locks the panel. That last one raises `onLockedOut` instead of `onLoginFailed`.
    if (_failedAttempts >= maxAttempts) return LockOut();
    AskAgain(Format("{0} ({1} attempts left)", invalidPINMessage, maxAttempts - _failedAttempts));
}

void ORVStudentPINLogin::LockOut() {
    _isLockedOut = true;
    _lockoutTimer = lockoutDuration;
    ShowStatus(Status::Failure, lockoutMessage);
    onLockedOut.Raise();
    Log().Warning("Locked out for {0}s after {1} failed attempts", lockoutDuration, maxAttempts);
}

// Listeners run before the entry is cleared, and the message stays visible because nothing here
// refreshes the display.
void ORVStudentPINLogin::AskAgain(const std::string& reason) {
    ShowStatus(Status::Failure, reason);
    onLoginFailed.Raise();
    ClearEntry();
}

void ORVStudentPINLogin::ClearEntry() {
    if (keyboard) keyboard->ClearText();
    if (pinInputField) pinInputField->Clear();
    if (pinInputField) pinInputField->Focus();
}

void ORVStudentPINLogin::RefreshDisplay() {
    if (rosterData) ShowText(classNameText, rosterData->className.empty() ? "Class Roster" : rosterData->className);
    // A lockout takes precedence over a missing roster.
    ShowText(instructionText, _isLockedOut ? lockoutMessage : HasRoster() ? instructionMessage : noRosterMessage);
    // The welcome and the lockout message must outlast a refresh, so the status is wiped only when
    // neither is showing.
    if (!_isLockedOut && !_isAuthenticating) ShowText(statusText, "");
}

void ORVStudentPINLogin::ShowStatus(Status status, const std::string& message) {
    ShowText(statusText, message);
    if (statusText) statusText->color = status == Status::Success ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    Log().Info("{0}", message);
}

} // namespace ORV
