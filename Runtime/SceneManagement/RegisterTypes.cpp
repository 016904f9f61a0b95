#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterSceneManagementTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
