#include "Runtime/RegisterTypes.h"

#include "Runtime/Keyboard/ORVKeyboardBuilder.h"

namespace ORV {

void RegisterKeyboardTypes(Engine::TypeRegistry& types) {
    types.Add<ORVInputField>();
    types.Add<ORVKeyboard>();
    types.Add<ORVKeyboardBuilder>();
    types.Add<ORVKeyboardKey>();
}

} // namespace ORV
