#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace Engine {

/// A mesh that a rig would bend. Nothing here bends it, so it is drawn as it stands, as a mesh renderer's is.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);
};

} // namespace Engine
