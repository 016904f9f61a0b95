/*
 * Adds the navigation components to the registry; the `Navigation` service is not among them.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/WalkableSurface.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavigationAgent>();
    types.Add<WalkableSurface>();
}

} // namespace Engine
