/*
 * Names the inks and gives each an opaque colour: near black, or a pale grey with a tinge of blue.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace ORV::Module1::Drawing {

enum class InkColor { Black, Silver };

namespace InkColorExtensions {

constexpr Engine::Color ToColor(InkColor ink) {
    return ink == InkColor::Silver ? Engine::Color{0.85f, 0.87f, 0.92f, 1} : Engine::Color{0.04f, 0.04f, 0.04f, 1};
}

} // namespace InkColorExtensions

} // namespace ORV::Module1::Drawing
