#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A coloured rectangle that can be pressed. Its label is a `TextDisplay` on its object or a child.
class Button final : public Control {
public:
    Color color{0.2f, 0.4f, 0.8f, 1};
    Event<> onClick;

    void Click() {
        if (IsUsable()) onClick.Raise();
    }

    static void Describe(Type<Button>& type);
};

} // namespace Engine
