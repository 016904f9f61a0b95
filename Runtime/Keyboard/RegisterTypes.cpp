#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterKeyboardTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
