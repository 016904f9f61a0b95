/*
 * Registers the size that widgets share, and for controls, on top of it, the interactable flag and
 * its setter.
 */
#include "Engine/UI/Widget.h"

namespace Engine {

void Widget::Describe(Type<Widget>& type) { type.Field("size", &Widget::size).Tooltip("Width and height in metres"); }

void Control::Describe(Type<Control>& type) {
    type.Include<Widget>();
    type.Field("interactable", &Control::interactable);
    type.Operation("SetInteractable", &Control::SetInteractable);
}

} // namespace Engine
