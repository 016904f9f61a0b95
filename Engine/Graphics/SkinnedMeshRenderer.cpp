/*
 * Describes nothing of its own beyond what MeshRenderer describes.
 */
#include "Engine/Graphics/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) { type.Include<MeshRenderer>(); }

} // namespace Engine
