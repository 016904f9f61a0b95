#include "Assets/_Module1/Scripts/RegisterTypes.h"

namespace ORV::Module1 {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV::Module1
