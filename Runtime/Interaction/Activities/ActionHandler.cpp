/*
 * Tracks a list of actions, placing a marker for each when the component starts. Marking an action
 * completed removes its marker and fires the material trigger of the same index. The final entry
 * takes a separate path, which checks the others and raises the closing event.
 */
#include "Runtime/Interaction/Activities/ActionHandler.h"

#include <algorithm>

using namespace Engine;

void ActionHandler::MarkActionAsCompleted(int actionIndex) {
    if (!IsIndexOf(actions, actionIndex)) return LogError("Action index {0} is out of bounds.", actionIndex);
    // Branches off before the check for repeats, because the last action never has its `completed`
    // flag set.
    if (actionIndex == CountOf(actions) - 1) return CompleteLastAction();

    Action& action = actions[actionIndex];
    if (action.completed) return LogWarning("Action {0} is already marked as completed.", actionIndex);
    action.completed = true;
    ++completedActionsCount;
    if (action.marker) {
        action.marker->Destroy();
        LogInfo("Prefab at index {0} destroyed.", actionIndex);
    }
    if (MaterialTrigger* trigger = EntryAt(materialTriggers, actionIndex)) trigger->TriggerMaterial();
    LogInfo("Action {0} marked as completed.", actionIndex);
}

void ActionHandler::Describe(Type<ActionHandler>& type) {
    type.Field("transformList", &ActionHandler::transformList).Tooltip("One place per action");
    type.Field("prefabToInstantiate", &ActionHandler::prefabToInstantiate)
        .Copied()
        .Tooltip("The marker put at each place");
    type.Field("materialTriggers", &ActionHandler::materialTriggers).Tooltip("By action; may be shorter or have gaps");
    type.Field("OnAllActionsCompleted", &ActionHandler::OnAllActionsCompleted);
    type.Property("completedActionsCount", &ActionHandler::CompletedActionsCount);
    type.Operation("MarkActionAsCompleted", &ActionHandler::MarkActionAsCompleted);
}

void ActionHandler::OnStart() {
    // Without a prefab the list stays empty, so every index is later reported as out of bounds.
    if (!prefabToInstantiate) return LogError("Prefab to instantiate is not assigned.");
    // A missing place still gets an entry, without a marker, so that indices keep matching
    // `transformList` and `materialTriggers`.
    for (const SceneObject* place : transformList)
        actions.push_back({place ? Instantiate(*prefabToInstantiate, place->GetPose()) : nullptr});
}

void ActionHandler::CompleteLastAction() {
    // The list cannot be empty here, since the caller has checked the index. With a single action
    // the range is empty, so it completes at once.
    if (!std::ranges::all_of(actions.begin(), actions.end() - 1, &Action::completed)) return;
    ++completedActionsCount;
    LogInfo("All actions completed.");
    OnAllActionsCompleted.Raise();
}
