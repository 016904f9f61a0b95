/*
 * Reads a switch without adding it, so one never set counts as false, and registers the class's
 * members by name.
 */
#include "Engine/Graphics/Animator.h"

namespace Engine {

bool Animator::GetBool(std::string_view parameter) const { return parameters.Get(parameter); }

void Animator::Describe(Type<Animator>& type) {
    type.Field("parameters", &Animator::parameters);
    type.Operation("SetBool", &Animator::SetBool);
    type.Operation("GetBool", &Animator::GetBool);
}

} // namespace Engine
