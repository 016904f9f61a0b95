#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Stretches the widgets below it over the whole screen, in front of the scene.
class Overlay final : public Component {
public:
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksInput = false;

    /// Whether any overlay is keeping the student from working the scene.
    static bool IsInputBlocked();

    static void Describe(Type<Overlay>& type);
};

} // namespace Engine
