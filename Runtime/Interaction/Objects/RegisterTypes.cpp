#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterObjectTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
