#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The background, and the light that comes from all around. Both follow the material at once.
class Sky final : public Component {
public:
    std::shared_ptr<Material> material;

    /// The active scene's, else any that is active; null when there is none.
    static Sky* Current();

    static void Describe(Type<Sky>& type);

private:
    void OnCreate() override;
};

} // namespace Engine
