#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterPresentationTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
