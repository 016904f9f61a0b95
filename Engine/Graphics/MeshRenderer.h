#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

/// Draws a mesh with the material of its first slot.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;

    static void Describe(Type<MeshRenderer>& type);
};

} // namespace Engine
