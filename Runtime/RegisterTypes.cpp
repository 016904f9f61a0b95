#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterTaskTypes(types);
    RegisterSessionTypes(types);
    RegisterSceneManagementTypes(types);
    RegisterKeyboardTypes(types);
    RegisterReportingTypes(types);
    RegisterPlacementTypes(types);
    RegisterSpawningTypes(types);
    RegisterTriggerTypes(types);
    RegisterActivityTypes(types);
    RegisterPresentationTypes(types);
    RegisterObjectTypes(types);
    RegisterSlideTypes(types);
    RegisterUtilTypes(types);
}

} // namespace ORV
