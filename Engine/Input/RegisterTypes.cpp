#include "Engine/RegisterTypes.h"

namespace Engine {

void RegisterInputTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Engine
