#include "Runtime/RegisterTypes.h"

namespace ORV {

void RegisterReportingTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace ORV
