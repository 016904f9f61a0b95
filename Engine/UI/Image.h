#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// A tinted picture, or without one a plain panel.
class Image final : public Widget {
public:
    std::shared_ptr<Texture> picture;
    Color color;

    void SetColor(Color newColor) { color = newColor; }

    static void Describe(Type<Image>& type);
};

} // namespace Engine
