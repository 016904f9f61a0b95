#pragma once

#include "Runtime/Tasks/Prerequisites/PrerequisiteGuard.h"

namespace ORV {

/// Watches a task, and fails it when the first interaction or value of an attempt comes before its
/// prerequisites are done.
class ORVAutoPrerequisiteValidator final : public PrerequisiteGuard {
public:
    std::string violationMessage = kDefaultMessage;
    float warningDisplayDuration = kDefaultWarningSeconds;
    Engine::Event<std::string> onViolationDetected;

    /// Does nothing once this attempt has been checked.
    void ValidatePrerequisites();

    /// Checks now, even if this attempt has been checked.
    void ManuallyValidate();
    bool HavePrerequisitesPassed() const { return hasValidatedOnce && prerequisitesPassed; }
    void ResetValidation();

    static void Describe(Engine::Type<ORVAutoPrerequisiteValidator>& type);

private:
    void OnSetUp() override;
    void OnUpdate() override;
    void OnTaskStarted() override;
    void OnTaskReset() override;

    void OnFirstInteraction(const std::string& interactionId);
    void HandleViolation(const std::vector<std::string>& unmet);

    bool hasValidatedOnce = false;
    bool prerequisitesPassed = false;
    bool isMonitoring = false;
};

} // namespace ORV
