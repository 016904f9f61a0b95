#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterSpawningTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
