/*
 * Adds the graphics types to the registry it is given. Renderer is not added itself: LineRenderer
 * and MeshRenderer take in its fields through Include, and SkinnedMeshRenderer does so by way of
 * MeshRenderer.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Graphics/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/ParticleEffect.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Graphics/Sky.h"

namespace Engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<Camera>();
    types.Add<LineRenderer>();
    types.Add<Material>();
    types.Add<MeshRenderer>();
    types.Add<ParticleEffect>();
    types.Add<SkinnedMeshRenderer>();
    types.Add<Sky>();
}

} // namespace Engine
