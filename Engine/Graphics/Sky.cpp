#include "Engine/Graphics/Sky.h"

#include "Engine/Scene/World.h"

namespace Engine {

Sky* Sky::Current() { return FindNear<Sky>(Scenes().Active()); }

void Sky::Describe(Type<Sky>& type) {
    type.Field("material", &Sky::material).Tooltip("Its _Color, times its _Exposure");
}

// A copy, so that what one scene does to its sky ends with that scene.
void Sky::OnCreate() {
    if (!material) return;
    material = std::make_shared<Material>(*material);
    material->assetPath.clear();
}

} // namespace Engine
