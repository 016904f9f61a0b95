/*
 * Keeps a list of names and a parallel list of states, and turns changes to them into events.
 * Single changes come through TrySet and bulk changes through SetAll; both even out the lists,
 * write through Change and then call Evaluate. Evaluate compares the result with wasAllTrue, so
 * the completion events mark transitions and do not repeat while nothing changes.
 */
#include "Runtime/Interaction/Triggers/CombinedObjectTrigger.h"

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

// The name is checked first because GetConditionState returns a plain bool, which cannot tell an
// unknown condition from a false one.
bool CombinedObjectTrigger::TryToggle(std::string_view conditionName) {
    if (HasCondition(conditionName)) return TrySet(conditionName, !GetConditionState(conditionName));
    Log().IfOn().Warning("Cannot toggle unknown condition: {0}", conditionName);
    return false;
}

// An unknown name is passed on as index -1, so this relies on EntryAt accepting an index outside
// the list.
bool CombinedObjectTrigger::GetConditionState(std::string_view conditionName) const {
    return EntryAt(conditionStates, IndexOf(conditionName).value_or(-1));
}

int CombinedObjectTrigger::GetTrueConditionCount() const {
    return static_cast<int>(std::ranges::count(conditionStates, true));
}

// Three true conditions out of four give 0.75. The divisor is at least 1, so an empty list gives 0
// and not a division by zero.
float CombinedObjectTrigger::GetCompletionPercentage() const {
    return static_cast<float>(GetTrueConditionCount()) / static_cast<float>(std::max(GetTotalConditionCount(), 1));
}

void CombinedObjectTrigger::Describe(Type<CombinedObjectTrigger>& type) {
    using Self = CombinedObjectTrigger;
    type.Group("Trigger Configuration");
    type.Field("conditionNames", &Self::conditionNames);
    type.Field("conditionStates", &Self::conditionStates).Tooltip("In the order of the names; false where left out");

    type.Group("Behavior Settings");
    type.Field("autoResetOnComplete", &Self::autoResetOnComplete)
        .Tooltip("Sets all conditions back to false as soon as all are true");
    type.Field("logStateChanges", &Self::logStateChanges);

    type.Group("Events");
    type.Field("OnSetAnyTrue", &Self::OnSetAnyTrue);
    type.Field("OnCompleteTrue", &Self::OnCompleteTrue);
    type.Field("OnSetAnyFalse", &Self::OnSetAnyFalse);
    type.Field("OnCompleteFalse", &Self::OnCompleteFalse).Tooltip("The conditions are no longer all true");
    type.Field("OnConditionChanged", &Self::OnConditionChanged);

    type.State("wasAllTrue", &Self::wasAllTrue);

    type.Operation("SetTrue", &Self::SetTrue);
    type.Operation("SetFalse", &Self::SetFalse);
    type.Operation("Toggle", &Self::Toggle);
    type.Operation("TrySetTrue", &Self::TrySetTrue);
    type.Operation("TrySetFalse", &Self::TrySetFalse);
    type.Operation("TryToggle", &Self::TryToggle);
    type.Operation("ResetAllConditions", &Self::ResetAllConditions);
    type.Operation("SetAllConditionsTrue", &Self::SetAllConditionsTrue);
    type.Operation("HasCondition", &Self::HasCondition);
    type.Operation("GetConditionState", &Self::GetConditionState);
    type.Operation("AreAllConditionsTrue", &Self::AreAllConditionsTrue);
    type.Operation("IsAnyConditionTrue", &Self::IsAnyConditionTrue);
    type.Operation("GetTrueConditionCount", &Self::GetTrueConditionCount);
    type.Operation("GetFalseConditionCount", &Self::GetFalseConditionCount);
    type.Operation("GetTotalConditionCount", &Self::GetTotalConditionCount);
    type.Operation("GetTrueConditionNames", &Self::GetTrueConditionNames);
    type.Operation("GetFalseConditionNames", &Self::GetFalseConditionNames);
    type.Operation("GetCompletionPercentage", &Self::GetCompletionPercentage);
}

void CombinedObjectTrigger::OnCreate() {
    EvenOutLists();
    OrderedMap<int> uses;
    for (const std::string& name : conditionNames) {
        // Comparing with 2 gives one warning for a name, even when it is listed three or more
        // times.
        if (++uses[name] == 2)
            Log().Warning("Duplicate condition name found: '{0}'. This may cause unexpected behavior.", name);
    }
}

/// Also before each change, since events reach a latch whose object has never been active.
void CombinedObjectTrigger::EvenOutLists() {
    while (conditionNames.size() < conditionStates.size())
        conditionNames.push_back(Format("Condition_{0}", conditionNames.size()));
    conditionStates.resize(conditionNames.size());
}

// The first match wins, so a later duplicate cannot be reached by name, only through SetAll. An
// empty name never matches, even if the list holds one.
std::optional<int> CombinedObjectTrigger::IndexOf(std::string_view conditionName) const {
    if (conditionName.empty()) return {};
    for (int i = 0; i < CountOf(conditionNames); ++i) {
        if (EqualsIgnoringCase(conditionNames[i], conditionName)) return i;
    }
    return {};
}

std::vector<std::string> CombinedObjectTrigger::NamesThatAre(bool state) const {
    std::vector<std::string> names;
    // The shorter length is the limit because a const method cannot even out the lists, and they
    // may still differ here.
    for (int i = 0; i < std::min(CountOf(conditionNames), CountOf(conditionStates)); ++i) {
        if (conditionStates[i] == state) names.push_back(conditionNames[i]);
    }
    return names;
}

bool CombinedObjectTrigger::TrySet(std::string_view conditionName, bool state) {
    EvenOutLists();
    const std::optional<int> index = IndexOf(conditionName);
    if (!index) {
        Log().IfOn().Warning("Condition '{0}' not found in condition list", conditionName);
        return false;
    }
    // Setting a state that already holds counts as success, but raises no event.
    if (conditionStates[*index] == state) return true;
    // The copied spelling stays valid through the events, even if a listener changes
    // conditionNames.
    Change(*index, std::string(conditionName), state, "Set condition '{0}' to {1}");
    Evaluate();
    return true;
}

// Each condition that differs raises its own events at once, but completion is judged after the
// loop, so this pass does not evaluate a half-changed list.
void CombinedObjectTrigger::SetAll(bool state, std::string_view message) {
    EvenOutLists();
    bool changed = false;
    for (int i = 0; i < CountOf(conditionStates); ++i) {
        if (conditionStates[i] == state) continue;
        Change(i, EntryAt(conditionNames, i), state, message);
        changed = true;
    }
    if (changed) Evaluate();
}

void CombinedObjectTrigger::Change(int index, const std::string& spelling, bool state, std::string_view message) {
    // The state is stored before the events, so listeners that query the condition see the new
    // value.
    conditionStates[index] = state;
    Log().Info(message, spelling, state);
    OnConditionChanged.Raise(spelling, state);
    (state ? OnSetAnyTrue : OnSetAnyFalse).Raise(spelling);
}

void CombinedObjectTrigger::Evaluate() {
    const bool allTrue = AreAllConditionsTrue();
    // The new result is stored before any event, so a listener that sets a condition and gets back
    // here is compared with the current result and not the old one.
    if (std::exchange(wasAllTrue, allTrue) == allTrue) return;
    if (!allTrue) {
        Log().Info("Not all conditions are true anymore");
        return OnCompleteFalse.Raise();
    }
    Log().Info("All conditions are now TRUE");
    OnCompleteTrue.Raise();
    // The reset goes through SetAll and back into Evaluate, so OnCompleteFalse follows
    // OnCompleteTrue. If a listener has already reset everything, this changes nothing.
    if (autoResetOnComplete) ResetAllConditions();
}

} // namespace ORV
