#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Runtime/Tasks/Prerequisites/TaskCompanion.h"

namespace ORV {

/// The test and the alarm that the two guards share. A guard only flags a critical failure: the sequence
/// manager ends the run at the next completion that reaches it.
class PrerequisiteGuard : public TaskCompanion {
public:
    std::vector<std::string> prerequisiteTaskNames;
    bool onlyEnforceInAssessmentMode = true;
    std::string failureType = "prerequisite_not_met";
    bool triggerCriticalFailure = true;
    Engine::Ref<Engine::SceneObject> warningIndicator;
    std::shared_ptr<Engine::AudioClip> blockedAudioClip;
    Engine::Event<> onPrerequisitesVerified; ///< Not raised when there was nothing to test.

    /// Whether a tracker has flagged that task in this run.
    bool CheckTaskCompleted(const std::string& taskName) const;

    static void Describe(Engine::Type<PrerequisiteGuard>& type);

protected:
    static constexpr const char* kDefaultMessage = "You must complete PPE requirements before proceeding.";
    static constexpr float kDefaultWarningSeconds = 3;

    virtual void OnTaskStarted() = 0;
    virtual void OnTaskReset() = 0;

    void OnSetUp() override;

    bool IsEnforcing() const;
    std::vector<std::string> FindUnmet() const;

    /// Raises `event` with the message and what is missing, shows the indicator and plays the clip.
    void RaiseAlarm(const Engine::Event<std::string>& event, const std::string& message, const std::string& missing,
                    float seconds);
    void HideWarning() const;

    /// Gives the reason that it stored.
    std::string FlagCriticalFailure(const std::string& message, const std::string& missing) const;
    void FailTask() const;

private:
    void OnMissingManager() const final;

    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace ORV
