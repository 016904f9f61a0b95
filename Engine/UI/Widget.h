#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A rectangle of the user interface, centred on its object in the object's X-Y plane and read while
/// looking along Z. Below an `Overlay` it covers the screen instead.
class Widget : public Component {
public:
    Vec2 size{0.2f, 0.05f}; ///< Metres.

    static void Describe(Type<Widget>& type);
};

/// A widget that a student works. What the student does is ignored while it is not usable.
class Control : public Widget {
public:
    bool interactable = true;

    bool IsUsable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool on) { interactable = on; }

    static void Describe(Type<Control>& type);
};

} // namespace Engine
