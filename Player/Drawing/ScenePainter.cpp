/*
 * Draws a frame in passes whose order matters: solid meshes first, which fill the depth buffer,
 * then the sky, then everything translucent from back to front, and last the gizmos, overlays and
 * hint without a depth test. The translucent things are gathered as layers whose draw functions
 * run later, within the same Draw, so they may refer to its view.
 */
#include "Player/Drawing/ScenePainter.h"

#include <algorithm>

#include "Engine/Scene/World.h"
#include "Engine/UI/Overlay.h"
#include "Player/Drawing/Effects.h"

namespace Player {
namespace {

using namespace Engine;

// What lies on a solid surface is drawn a little nearer than it is, so that it never flickers through.
constexpr float kFilmDepthScale = 0.9998f;
// Lines are pulled nearer than translucent meshes, and sheets, at 0.998, nearer still.
constexpr float kLineDepthScale = 0.999f;

/// The plate of a mesh that is far wider than it is thick.
std::optional<Plate> FlatOf(const MeshRenderer& renderer) {
    // The matrix columns times the bounds' size are the box's edges in space. Sorted by length,
    // the first is the thickness: a box of 0.05 by 1 by 2 is flat, since 0.5 is not more than 1,
    // while 0.2 by 1 by 2 is not.
    const Matrix& matrix = renderer.Object().LocalToWorld();
    const Bounds& bounds = renderer.mesh->GetBounds();
    std::array<Vec3, 3> edges;
    for (int axis = 0; axis < 3; ++axis) edges[axis] = matrix[axis] * bounds.size[axis];
    std::ranges::sort(edges, {}, SquaredLength);
    if (Length(edges[0]) * 10 > Length(edges[1])) return std::nullopt;
    // The edges carry their full length, so the plate's own size is 1 by 1.
    return Plate{renderer.Object().ToWorld(bounds.center), edges[1], edges[2], {1, 1}};
}

} // namespace

void ScenePainter::Draw(const View& view, const Extras& extras) {
    const Daylight daylight = Daylight::Current();
    textures.Sweep();
    widgets.Begin(extras.highlight);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The mask governs glClear too, and the previous Draw left it off, so without this line the
    // old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<Layer> layers;
    meshes.Begin(view.WorldToClip(), view.eye.position, daylight);
    DrawMeshes(layers);
    // Depth is still tested but no longer written, so solid meshes hide the layers while the
    // layers never hide one another.
    glDepthMask(GL_FALSE);
    sky.Draw(daylight, view);

    glEnable(GL_BLEND);
    // Colours come already multiplied by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Set again because the translucent meshes use a different depth scale from the solid ones.
    meshes.Begin(view.WorldToClip(kFilmDepthScale), view.eye.position, daylight);
    AddEffects(layers, view);
    AddSheets(layers, view);
    DrawBackToFront(std::move(layers), view.eye.position);

    canvas.BeginWorld(view, 1);
    glDisable(GL_DEPTH_TEST);
    if (extras.gizmos) DrawGizmos(canvas);
    const Plate screen = canvas.BeginScreen(view.size);
    DrawOverlays(screen);
    widgets.DrawHint(extras.hint, screen);
    canvas.Flush();
}

void ScenePainter::DrawMeshes(std::vector<Layer>& layers) {
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        const Look look = Look::Of(*renderer);
        if (!meshes.IsTranslucent(look)) {
            meshes.Draw(*renderer, look);
            continue;
        }
        layers.push_back({renderer->WorldBounds().center, FlatOf(*renderer), [this, renderer, look] {
                              // The canvas may still hold what farther layers drew through it;
                              // that has to go out before this mesh.
                              canvas.Flush();
                              meshes.Draw(*renderer, look);
                          }});
    }
}

void ScenePainter::AddEffects(std::vector<Layer>& layers, const View& view) {
    for (const LineRenderer* line : FindAll<LineRenderer>()) {
        if (!line->IsEnabled() || line->points.size() < 2) continue;
        const std::vector<Canvas::Knot> knots = KnotsOf(*line);
        // For a closed ring of eight knots this is halfway between knots 0 and 4, which is its
        // centre. For two knots it is the middle of the line.
        const Vec3 middle = Lerp(knots.front().position, knots[knots.size() / 2].position, 0.5f);
        layers.push_back({middle, std::nullopt, [this, &view, knots, line] {
                              canvas.BeginWorld(view, kLineDepthScale);
                              canvas.Line(knots, line->loop);
                          }});
    }
    for (const ParticleEffect* effect : FindAll<ParticleEffect>()) {
        if (!effect->IsPlaying()) continue;
        // Sparks fly up from whatever the effect sits on.
        layers.push_back({effect->Object().Position() + kUp * 0.01f, std::nullopt, [this, &view, effect] {
                              canvas.BeginWorld(view, 1);
                              DrawSparks(canvas, *effect, view);
                          }});
    }
}

void ScenePainter::AddSheets(std::vector<Layer>& layers, const View& view) {
    for (const Sheet& sheet : Sheet::All()) {
        // The sheet is captured by value, because the list it comes from is gone by the time the
        // layer is drawn.
        layers.push_back({sheet.plate.center, sheet.plate, [this, &view, sheet] {
                              canvas.BeginWorld(view, Sheet::kDepthScale);
                              for (const Widget* widget : sheet.widgets) widgets.Draw(*widget, PlateOf(*widget));
                          }});
    }
}

void ScenePainter::DrawOverlays(const Plate& screen) {
    std::vector<Overlay*> overlays = FindAll<Overlay>();
    // Higher orders are drawn later and so end up on top; equal ones keep the order in which they
    // were found.
    std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
    for (const Overlay* overlay : overlays) {
        if (!overlay->IsEnabled()) continue;
        for (const Widget* widget : overlay->Object().GetComponentsInChildren<Widget>()) {
            if (widget->IsEnabled()) widgets.Draw(*widget, screen, Clamp01(overlay->alpha));
        }
    }
}

} // namespace Player
