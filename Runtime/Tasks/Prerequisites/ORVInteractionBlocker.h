#pragma once

#include "Runtime/Tasks/Prerequisites/PrerequisiteGuard.h"

namespace ORV {

/// Stands between the scene and a task, and passes signals on only if its prerequisites are done. The first
/// signal of an attempt decides for the rest of it.
class ORVInteractionBlocker final : public PrerequisiteGuard {
public:
    std::string blockedInteractionMessage = kDefaultMessage;
    Engine::Event<std::string> onInteractionBlocked;

    void SignalInteractionIfAllowed(std::string_view interactionId);
    void SubmitValueIfAllowed(float value);

    /// Counts as a signal: as the first of an attempt it can raise the alarm and fail the task.
    bool ArePrerequisitesMet();
    void ResetPrerequisiteCheck() { Reset("Prerequisite check manually reset"); }

    static void Describe(Engine::Type<ORVInteractionBlocker>& type);

private:
    void OnTaskStarted() override { Rearm("Interaction blocker reset on task start"); }
    void OnTaskReset() override { Reset("Interaction blocker reset on task reset"); }

    void Rearm(std::string_view message);
    void Reset(std::string_view message);
    void CheckPrerequisites();
    void HandleBlockedInteraction(const std::vector<std::string>& unmet);
    void TriggerCriticalFailure(const std::string& missing);

    bool hasCheckedOnce = false;
    bool prerequisitesMet = false;
};

} // namespace ORV
