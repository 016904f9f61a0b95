#pragma once

#include "Engine/Graphics/Texture.h"
#include "Player/AssetCache.h"
#include "Player/Drawing/Gl.h"

namespace Player {

/// A texture on the graphics card. Its colours are multiplied by their alpha, so that filtering leaves
/// no fringe around what is drawn on a clear ground.
class GpuTexture {
public:
    /// A file that cannot be decoded is logged and comes out white.
    explicit GpuTexture(Engine::Texture& source);

    /// Binds it, having first taken over whatever has been painted and uploaded since the last time.
    void Bind(int unit = 0);
    bool IsTranslucent();

private:
    void Load(const std::string& file);
    void CatchUp();
    void Allocate(int width, int height, std::vector<Engine::Pixel> pixels);
    void Premultiply(std::vector<Engine::Pixel>& pixels);

    Engine::Texture& source;
    Gl::Texture name;
    bool translucent = false;
};

using GpuTextures = AssetCache<Engine::Texture, GpuTexture>;

} // namespace Player
