#include "Runtime/Reporting/SequenceCompletionData.h"

namespace ORV {

using namespace Engine;

void SequenceCompletionData::Describe(Type<SequenceCompletionData>& type) {
    type.Field("experienceId", &SequenceCompletionData::experienceId);
    type.Field("experienceName", &SequenceCompletionData::experienceName);
    type.Field("username", &SequenceCompletionData::username);
    type.Field("sessionId", &SequenceCompletionData::sessionId);
    type.Field("startTime", &SequenceCompletionData::startTime);
    type.Field("completionTime", &SequenceCompletionData::completionTime);
    type.Field("wasSuccessful", &SequenceCompletionData::wasSuccessful);
    type.Field("completedTasks", &SequenceCompletionData::completedTasks);
    type.Field("finalSharedData", &SequenceCompletionData::finalSharedData);
}

} // namespace ORV
