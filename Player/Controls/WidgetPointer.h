#pragma once

#include "Engine/UI/InputField.h"
#include "Player/Controls/Pointed.h"
#include "Player/Drawing/Sheet.h"

namespace Player {

/// The field that has the keyboard, if any.
Engine::InputField* FocusedField();

/// Works buttons, sliders and input fields. A button is clicked when it is let go under the pointer.
class WidgetPointer {
public:
    void Press(const Pointed& pointed);
    void Follow(const Pointed& pointed);
    void Release(const Pointed& pointed);
    void Cancel() { highlight = {}; }

    const Highlight& GetHighlight() const { return highlight; }

private:
    Highlight highlight;
};

} // namespace Player
