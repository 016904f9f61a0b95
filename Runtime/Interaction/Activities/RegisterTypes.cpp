/*
 * Adds the activity types to the registry that the caller passes in. Each needs its header
 * included above as well as its line in the function.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Activities/ActionHandler.h"
#include "Runtime/Interaction/Activities/InstructionBlock.h"
#include "Runtime/Interaction/Activities/InstructionBuilder.h"
#include "Runtime/Interaction/Activities/InstructionListTextHandler.h"
#include "Runtime/Interaction/Activities/ProgramContainer.h"
#include "Runtime/Interaction/Activities/ProgressMarker.h"
#include "Runtime/Interaction/Activities/QuizManager.h"
#include "Runtime/Interaction/Activities/QuizQuestion.h"

namespace ORV {

void RegisterActivityTypes(Engine::TypeRegistry& types) {
    types.Add<ActionHandler>();
    types.Add<InstructionBlock>();
    types.Add<InstructionBuilder>();
    types.Add<InstructionListTextHandler>();
    types.Add<ProgramContainer>();
    types.Add<ProgressMarker>();
    // This type and QuizQuestion are declared outside ORV; their plain names still resolve because
    // lookup goes on to the global namespace.
    types.Add<QuizManager>();
    types.Add<QuizQuestion>();
}

} // namespace ORV
