#include "Runtime/RegisterTypes.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVRosterData.h"
#include "Runtime/Session/ORVStudentPINLogin.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Runtime/Session/StudentNameInput.h"

namespace ORV {

void RegisterSessionTypes(Engine::TypeRegistry& types) {
    types.Add<ORVManager>();
    types.Add<ORVRosterData>();
    types.Add<ORVStudentPINLogin>();
    types.Add<ORVUsernameManager>();
    types.Add<StudentNameInput>();
}

} // namespace ORV
