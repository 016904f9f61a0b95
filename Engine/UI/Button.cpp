/*
 * Extends `Control`'s table with a colour, a click event and the operation raising it.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Include<Control>();
    type.Field("color", &Button::color);
    type.Field("onClick", &Button::onClick);
    type.Operation("Click", &Button::Click);
}

} // namespace Engine
