#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterPlacementTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
