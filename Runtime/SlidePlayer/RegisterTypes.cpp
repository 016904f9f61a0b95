#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterSlideTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
