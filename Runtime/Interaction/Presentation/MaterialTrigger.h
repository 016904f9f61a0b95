#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/ContactListener.h"

/// Lights a renderer while the player is in its trigger volume, or on request.
class MaterialTrigger final : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Ref<Engine::Renderer> meshRenderer;
    std::shared_ptr<Engine::Material> offMaterial;
    std::shared_ptr<Engine::Material> onMaterial;

    void TriggerMaterial() { Engine::ShowMaterial(meshRenderer, onMaterial); }

    static void Describe(Engine::Type<MaterialTrigger>& type);

private:
    void OnStart() override { Engine::ShowMaterial(meshRenderer, offMaterial); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
