/*
 * Names the progress fields for the type system; the manager starts a new object whenever it
 * becomes idle, so these values describe one transition and do not carry over.
 */
#include "Runtime/SceneManagement/TransitionProgress.h"

namespace ORV {

using namespace Engine;

void TransitionProgress::Describe(Type<TransitionProgress>& type) {
    type.Field("currentExperienceId", &TransitionProgress::currentExperienceId);
    type.Field("targetExperienceId", &TransitionProgress::targetExperienceId);
    type.Field("state", &TransitionProgress::state);
    type.Field("progressPercent", &TransitionProgress::progressPercent).Range(0, 1);
    type.Field("statusMessage", &TransitionProgress::statusMessage);
    type.Field("hasError", &TransitionProgress::hasError);
    type.Field("errorMessage", &TransitionProgress::errorMessage);
}

} // namespace ORV
