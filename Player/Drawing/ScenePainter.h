#pragma once

#include "Player/Drawing/Extras.h"
#include "Player/Drawing/Layers.h"
#include "Player/Drawing/MeshPainter.h"
#include "Player/Drawing/WidgetPainter.h"

namespace Player {

/// Draws the current world into the bound framebuffer. Light is added up in linear terms; what is
/// translucent blends in sRGB, as in the programs that designers pick their colours in.
class ScenePainter {
public:
    void Draw(const View& view, const Extras& extras);

private:
    /// Draws the solid ones, and adds the others to `layers`.
    void DrawMeshes(std::vector<Layer>& layers);
    void AddEffects(std::vector<Layer>& layers, const View& view);
    void AddSheets(std::vector<Layer>& layers, const View& view);
    void DrawOverlays(const Plate& screen);

    GpuTextures textures;
    SkyPainter sky;
    MeshPainter meshes{textures};
    Canvas canvas{textures};
    WidgetPainter widgets{canvas};
};

} // namespace Player
