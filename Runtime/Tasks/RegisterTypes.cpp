#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterTaskTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
