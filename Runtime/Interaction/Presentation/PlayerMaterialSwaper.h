#pragma once

#include "Engine/Graphics/Renderer.h"

/// Gives a set of objects one material.
class PlayerMaterialSwaper final : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> Material1;
    std::vector<Engine::Ref<Engine::SceneObject>> Corners;

    void ChangeMaterial();

    static void Describe(Engine::Type<PlayerMaterialSwaper>& type);
};
