/*
 * Hands the scene management types to the engine's type registry in one call; nothing here
 * discovers types by itself, so a new type needs its own Add line.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/SceneManagement/ExperienceController.h"
#include "Runtime/SceneManagement/LobbyReturnTrigger.h"
#include "Runtime/SceneManagement/ModuleTransitionController.h"
#include "Runtime/SceneManagement/PlayerInteractionForwarder.h"

namespace ORV {

void RegisterSceneManagementTypes(Engine::TypeRegistry& types) {
    types.Add<CompositeExperience>();
    types.Add<ExperienceConfiguration>();
    types.Add<ExperienceController>();
    types.Add<LobbyReturnTrigger>();
    types.Add<ModuleTransitionController>();
    types.Add<PlayerInteractionForwarder>();
    types.Add<SceneTransitionManager>();
}

} // namespace ORV
