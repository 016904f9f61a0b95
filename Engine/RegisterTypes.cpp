/*
 * Fills the registry by adding `SceneObject` itself and then calling the registration function of
 * each engine folder.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SceneObject>();
    RegisterGraphicsTypes(types);
    RegisterAudioTypes(types);
    RegisterUITypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterInputTypes(types);
}

} // namespace Engine
