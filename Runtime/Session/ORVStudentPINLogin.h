#pragma once

#include <memory>
#include <string>

#include "Runtime/Keyboard/ORVKeyboard.h"
#include "Runtime/Session/ORVRosterData.h"

namespace ORV {

/// The lobby's sign-in panel. A roster PIN typed on the keyboard signs its student in; too many wrong
/// ones lock the panel for a while.
class ORVStudentPINLogin final : public Engine::Component {
public:
    std::shared_ptr<ORVRosterData> rosterData;
    Engine::Ref<ORVKeyboard> keyboard;
    Engine::Ref<ORVInputField> pinInputField;
    Engine::Ref<Engine::TextDisplay> classNameText;
    Engine::Ref<Engine::TextDisplay> statusText;
    Engine::Ref<Engine::TextDisplay> instructionText;

    int pinLength = 4;
    int maxAttempts = 5;
    float welcomeDisplayDuration = 2;
    float lockoutDuration = 30;
    bool autoSubmitOnComplete = true;

    std::string instructionMessage = "Enter your 4-digit PIN";
    std::string invalidPINMessage = "Invalid PIN. Try again.";
    std::string lockoutMessage = "Too many attempts. See your instructor.";
    std::string noRosterMessage = "No class roster loaded.";

    Engine::Event<std::string> onStudentAuthenticated;
    Engine::Event<> onLoginFailed;
    Engine::Event<> onLockedOut;

    /// Ignored during a lockout and while the welcome is shown.
    void SubmitPIN(const std::string& pin);

    /// Makes the panel ready for the next student. The failures so far, and a lockout, stay.
    void ResetState();
    void ClearLockout();

    int GetFailedAttempts() const { return _failedAttempts; }
    bool IsLockedOut() const { return _isLockedOut; }

    static void Describe(Engine::Type<ORVStudentPINLogin>& type);

private:
    enum class Status { Success, Failure };

    void OnEnable() override { ResetState(); }
    void OnStart() override;
    void OnUpdate() override;

    void SetUpKeyboard();
    void OnTextChanged(const std::string& text);
    bool HasRoster() const { return rosterData && rosterData->StudentCount() > 0; }

    void SignIn(const std::string& name, const std::string& pin);
    void CountWrongPIN();
    void LockOut();
    void AskAgain(const std::string& reason);

    void ClearEntry();
    void RefreshDisplay();
    void ShowStatus(Status status, const std::string& message);
    static Engine::Logger Log() { return {true, "[ORVStudentPINLogin] "}; }

    int _failedAttempts = 0;
    bool _isLockedOut = false;
    float _lockoutTimer = 0;
    bool _isAuthenticating = false; ///< While the welcome is shown.
};

} // namespace ORV
