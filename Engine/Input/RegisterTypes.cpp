/*
 * Adds the input components to the registry it is given, one `Add` for each; a new component here
 * needs its own line.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Input/Grabbable.h"
#include "Engine/Input/HandInteractor.h"
#include "Engine/Input/Passthrough.h"
#include "Engine/Input/StylusHandler.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<ARCameraBackground>();
    types.Add<ARCameraManager>();
    types.Add<GoalManager>();
    types.Add<Grabbable>();
    types.Add<HandInteractor>();
    types.Add<OcclusionManager>();
    types.Add<StylusHandler>();
}

} // namespace Engine
