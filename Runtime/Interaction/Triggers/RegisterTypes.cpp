#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterTriggerTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
