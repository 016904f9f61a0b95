#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterActivityTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
