#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Assets/_Module1/Scripts/Drawing/EllipseBrush.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace ORV::Module1::Drawing {

/// Makes its object's mesh paintable. It owns a texture, shown through one slot of the object's renderer, and
/// uploads what a frame has changed once, after the updates.
///
/// The mesh's texture coordinates must span its two larger axes.
class DrawableSurface final : public Engine::Component {
public:
    using PaintEvent = Engine::Event<Engine::Ref<DrawableSurface>, Engine::Vec2, Engine::Color>;

    int textureResolution = 1024;
    Engine::Color baseColor{0.95f, 0.95f, 0.95f, 1};
    int materialIndex = 0;
    std::string textureProperty{Engine::Material::kMainTexture};
    std::string surfaceId;
    PaintEvent onPainted;

    /// One stamp, `worldBrushRadius` metres in radius. A point off the surface paints nothing.
    void PaintAtUv(Engine::Vec2 uv, Engine::Color color, float worldBrushRadius);

    /// Joins the point to the last one with stamps, if that was at most three frames ago.
    void PaintStrokeAtUv(Engine::Vec2 uv, Engine::Color color, float worldBrushRadius);
    void Clear();

    /// Null before creation.
    const std::shared_ptr<Engine::Texture>& GetTexture() const { return texture; }
    const std::string& SurfaceId() const { return surfaceId; }

    /// Stamps since creation or the last clear.
    int PaintCount() const { return paintCount; }

    /// The axis along which the mesh is thinnest.
    Engine::Vec3 LocalNormalAxis() const;
    Engine::Vec3 WorldNormal() const;
    Engine::Vec3 WorldCenter() const;

    static void Describe(Engine::Type<DrawableSurface>& type);

private:
    struct StrokePoint {
        Engine::Vec2 uv;
        int frame;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void Join(Engine::Vec2 from, Engine::Vec2 to, Engine::Color color, float worldBrushRadius);
    int StampSpacing(float worldBrushRadius) const;
    float EstimateBrushRadiusUv(float worldBrushRadius) const;

    /// In metres, along u and v.
    Engine::Vec2 SurfaceSize() const;
    const Engine::Mesh* GetMesh() const;

    float Side() const { return static_cast<float>(texture->Width()); }
    int PixelAt(float coordinate) const { return Engine::RoundToInt(coordinate * (Side() - 1)); }

    std::shared_ptr<Engine::Texture> texture;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    EllipseBrush brush;
    Engine::PixelRect dirty;
    int paintCount = 0;
    std::optional<StrokePoint> lastStroke;
};

} // namespace ORV::Module1::Drawing
