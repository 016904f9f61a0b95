#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace ORV {

/// A latch of named conditions that other components set. It reports each change, and when all are true.
///
/// Names are looked up ignoring case, and events carry the caller's spelling. Listeners may set conditions.
class CombinedObjectTrigger final : public Engine::Component {
public:
    std::vector<std::string> conditionNames;
    std::vector<bool> conditionStates;
    bool autoResetOnComplete = false;
    bool logStateChanges = true;

    Engine::Event<std::string> OnSetAnyTrue;
    Engine::Event<> OnCompleteTrue;
    Engine::Event<std::string> OnSetAnyFalse;
    Engine::Event<> OnCompleteFalse; ///< No longer all true.
    Engine::Event<std::string, bool> OnConditionChanged;

    void SetTrue(std::string_view conditionName) { TrySetTrue(conditionName); }
    void SetFalse(std::string_view conditionName) { TrySetFalse(conditionName); }
    void Toggle(std::string_view conditionName) { TryToggle(conditionName); }

    // True when the condition exists, whether or not it changed.
    bool TrySetTrue(std::string_view conditionName) { return TrySet(conditionName, true); }
    bool TrySetFalse(std::string_view conditionName) { return TrySet(conditionName, false); }
    bool TryToggle(std::string_view conditionName);

    void ResetAllConditions() { SetAll(false, "Reset condition '{0}' to false"); }
    void SetAllConditionsTrue() { SetAll(true, "Set condition '{0}' to true"); }

    bool HasCondition(std::string_view conditionName) const { return IndexOf(conditionName).has_value(); }
    bool GetConditionState(std::string_view conditionName) const;

    /// False without conditions.
    bool AreAllConditionsTrue() const { return IsAnyConditionTrue() && GetFalseConditionCount() == 0; }
    bool IsAnyConditionTrue() const { return GetTrueConditionCount() > 0; }
    int GetTrueConditionCount() const;
    int GetFalseConditionCount() const { return GetTotalConditionCount() - GetTrueConditionCount(); }
    int GetTotalConditionCount() const { return Engine::CountOf(conditionStates); }
    std::vector<std::string> GetTrueConditionNames() const { return NamesThatAre(true); }
    std::vector<std::string> GetFalseConditionNames() const { return NamesThatAre(false); }

    /// From 0 to 1.
    float GetCompletionPercentage() const;

    static void Describe(Engine::Type<CombinedObjectTrigger>& type);

private:
    void OnCreate() override;
    void OnStart() override { Evaluate(); }

    void EvenOutLists();
    std::optional<int> IndexOf(std::string_view conditionName) const;
    std::vector<std::string> NamesThatAre(bool state) const;
    bool TrySet(std::string_view conditionName, bool state);
    void SetAll(bool state, std::string_view message);
    void Change(int index, const std::string& spelling, bool state, std::string_view message);
    void Evaluate();
    Engine::Logger Log() const { return {logStateChanges, "[CombinedObjectTrigger] "}; }

    bool wasAllTrue = false;
};

} // namespace ORV
