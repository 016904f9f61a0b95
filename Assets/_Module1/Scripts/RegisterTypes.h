#pragma once

#include "Engine/Types/TypeRegistry.h"

namespace ORV::Module1 {

/// Every component and asset of the composite repair module.
void RegisterTypes(Engine::TypeRegistry& types);

} // namespace ORV::Module1
