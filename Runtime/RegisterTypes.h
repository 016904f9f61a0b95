#pragma once

#include "Engine/Types/TypeRegistry.h"

namespace ORV {

/// Every component and asset of the training framework.
void RegisterTypes(Engine::TypeRegistry& types);

// One per folder, in its `RegisterTypes.cpp`.
void RegisterTaskTypes(Engine::TypeRegistry& types);
void RegisterSessionTypes(Engine::TypeRegistry& types);
void RegisterSceneManagementTypes(Engine::TypeRegistry& types);
void RegisterKeyboardTypes(Engine::TypeRegistry& types);
void RegisterReportingTypes(Engine::TypeRegistry& types);
void RegisterPlacementTypes(Engine::TypeRegistry& types);
void RegisterSpawningTypes(Engine::TypeRegistry& types);
void RegisterTriggerTypes(Engine::TypeRegistry& types);
void RegisterActivityTypes(Engine::TypeRegistry& types);
void RegisterPresentationTypes(Engine::TypeRegistry& types);
void RegisterObjectTypes(Engine::TypeRegistry& types);
void RegisterSlideTypes(Engine::TypeRegistry& types);
void RegisterUtilTypes(Engine::TypeRegistry& types);

} // namespace ORV
