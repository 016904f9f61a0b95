#include "Engine/RegisterTypes.h"

namespace Engine {

void RegisterPhysicsTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Engine
