#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Types/Type.h"

namespace ORV {

/// A picture with its narration, shown by a `SlidePlayer`.
class Slide final : public Engine::Asset {
public:
    std::shared_ptr<Engine::Texture> image;
    std::shared_ptr<Engine::AudioClip> audioClip;
    std::string dialogText;
    bool autoContinue = false;

    static void Describe(Engine::Type<Slide>& type);
};

} // namespace ORV
