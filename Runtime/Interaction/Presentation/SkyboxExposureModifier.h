#pragma once

#include "Engine/Scene/Component.h"

/// Starts the sky dark, and brightens it a step at a time.
class SkyboxExposureModifier final : public Engine::Component {
public:
    float increment = 0;

    void ModifyExposure();

    static void Describe(Engine::Type<SkyboxExposureModifier>& type);

private:
    void OnStart() override;
};
