#include "Runtime/RegisterTypes.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVUsernameManager.h"

namespace ORV {

void RegisterSessionTypes(Engine::TypeRegistry& types) {
    types.Add<ORVManager>();
    types.Add<ORVUsernameManager>();
}

} // namespace ORV
