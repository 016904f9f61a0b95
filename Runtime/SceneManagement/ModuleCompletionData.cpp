/*
 * Registers the fields of a finished module attempt with the type system under their member names;
 * a field added to the struct must be added here as well to be described.
 */
#include "Runtime/SceneManagement/ModuleCompletionData.h"

namespace ORV {

using namespace Engine;

void ModuleCompletionData::Describe(Type<ModuleCompletionData>& type) {
    type.Field("moduleId", &ModuleCompletionData::moduleId);
    type.Field("moduleName", &ModuleCompletionData::moduleName);
    type.Field("wasSuccessful", &ModuleCompletionData::wasSuccessful);
    type.Field("completionTime", &ModuleCompletionData::completionTime);
    type.Field("completionDuration", &ModuleCompletionData::completionDuration);
    type.Field("sequenceData", &ModuleCompletionData::sequenceData);
    type.Field("moduleSpecificData", &ModuleCompletionData::moduleSpecificData);
}

} // namespace ORV
