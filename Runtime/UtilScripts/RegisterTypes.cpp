#include "Runtime/RegisterTypes.h"

#include "Runtime/UtilScripts/DelayTrigger.h"

namespace ORV {

void RegisterUtilTypes(Engine::TypeRegistry& types) { types.Add<DelayTrigger>(); }

} // namespace ORV
