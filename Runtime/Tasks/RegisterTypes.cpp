/*
 * Enters the task system's graph data and components into the type registry.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Tasks/DataStore/SequenceDataManager.h"
#include "Runtime/Tasks/Debug/ORVTaskDiagnostic.h"
#include "Runtime/Tasks/Debug/SequenceManagerDebugHelper.h"
#include "Runtime/Tasks/ExploreModeBehavior.h"
#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Runtime/Tasks/Prerequisites/ORVAutoPrerequisiteValidator.h"
#include "Runtime/Tasks/Prerequisites/ORVInteractionBlocker.h"
#include "Runtime/Tasks/Prerequisites/ORVTaskCompletionTracker.h"
#include "Runtime/Tasks/ValueInteractable.h"

namespace ORV {

void RegisterTaskTypes(Engine::TypeRegistry& types) {
    types.Add<TaskGraphData>();
    types.Add<ORVTask>();
    types.Add<ORVSequenceManager>();
    // `TaskCompanion` and `PrerequisiteGuard` are not entered, as both are abstract; the two
    // guards take in the latter's fields through `Include`. A new companion needs its own line
    // here.
    types.Add<ORVTaskCompletionTracker>();
    types.Add<ORVAutoPrerequisiteValidator>();
    types.Add<ORVInteractionBlocker>();
    types.Add<ExploreModeBehavior>();
    types.Add<ValueInteractable>();
    types.Add<SequenceDataManager>();
    types.Add<ORVTaskDiagnostic>();
    types.Add<SequenceManagerDebugHelper>();
}

} // namespace ORV
