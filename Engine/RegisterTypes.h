#pragma once

#include "Engine/Types/TypeRegistry.h"

namespace Engine {

/// Every component and asset of the engine.
void RegisterTypes(TypeRegistry& types);

// One per folder, in its `RegisterTypes.cpp`.
void RegisterGraphicsTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterUITypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);

} // namespace Engine
