#include "Engine/RegisterTypes.h"

namespace Engine {

void RegisterNavigationTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Engine
