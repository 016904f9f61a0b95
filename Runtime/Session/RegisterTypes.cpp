#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterSessionTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
