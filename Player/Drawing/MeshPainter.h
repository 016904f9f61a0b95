#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Player/Drawing/Daylight.h"
#include "Player/Drawing/GpuTexture.h"
#include "Player/Drawing/Look.h"

namespace Player {

/// Draws meshes under one soft key light and the daylight.
class MeshPainter {
public:
    explicit MeshPainter(GpuTextures& textures);

    /// Holds for the draws that follow.
    void Begin(const Engine::Matrix& worldToClip, Engine::Vec3 eye, const Daylight& daylight);

    bool IsTranslucent(const Look& look);

    /// The renderer must have a mesh. One without thickness shows from both sides.
    void Draw(const Engine::MeshRenderer& renderer, const Look& look);

private:
    struct GpuMesh {
        explicit GpuMesh(const Engine::Mesh& mesh);

        Gl::VertexArray array;
        Gl::Buffer vertices;
        Gl::Buffer triangles;
    };

    GpuTextures& textures;
    AssetCache<Engine::Mesh, GpuMesh> meshes;
    std::shared_ptr<Engine::Texture> white;
    Gl::Program plain;
    Gl::Program textured;
};

} // namespace Player
