/*
 * Lists a run's timing fields for the type system, with the total duration as a property computed
 * from start and end.
 */
#include "Runtime/Tasks/SequenceTiming.h"

namespace ORV {

void SequenceTiming::Describe(Engine::Type<SequenceTiming>& type) {
    type.Field("sequenceStartTime", &SequenceTiming::sequenceStartTime);
    type.Field("sequenceEndTime", &SequenceTiming::sequenceEndTime);
    type.Field("taskMode", &SequenceTiming::taskMode);
    type.Field("taskTimings", &SequenceTiming::taskTimings);
    type.Property("totalDuration", &SequenceTiming::TotalDuration);
}

} // namespace ORV
