/*
 * Turns points in texture coordinates into brush stamps on a texture that the surface owns.
 * PaintStrokeAtUv fills the gap since the last point through Join, and every stamp ends in
 * PaintAtUv, which widens the dirty rectangle that OnLateUpdate uploads. The mesh's bounds and
 * scale convert the brush's metres to pixels. The texture is made in OnCreate; before that,
 * painting and clearing do nothing.
 */
#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"

namespace ORV::Module1::Drawing {
namespace {

using namespace Engine;

constexpr int kLongestStrokeGap = 3; // Frames.
constexpr float kSizeWithoutMesh = 0.15f;
constexpr float kSpacingWithoutMesh = 0.005f;

// A NaN coordinate fails these comparisons, so it counts as off the surface.
bool IsOnSurface(Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

/// The part of a line, as shares of its length, that lies on the surface. The first is the greater if none does.
std::pair<double, double> PartOnSurface(Vec2 from, Vec2 to) {
    // Narrows the span 0 to 1 by one axis after the other. A line from x = -1 to x = 3 at y = 0.5
    // has a length of 4 in x, enters at 0.25 and leaves at 0.5; y does not change, so it narrows
    // nothing.
    double enters = 0;
    double leaves = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const double start = from[axis];
        const double length = to[axis] - start;
        // A line that does not move along this axis and lies outside it can never reach the
        // surface.
        if (length == 0 && (start < 0 || start > 1)) return {1, 0};
        if (length == 0) continue;
        // A line running towards lower coordinates meets the far edge first, so the two crossings
        // are sorted.
        const auto [first, second] = std::minmax({-start / length, (1 - start) / length});
        enters = Clamp(first, enters, 1.0);
        leaves = Clamp(second, 0.0, leaves);
    }
    return {enters, leaves};
}

} // namespace

void DrawableSurface::PaintAtUv(Vec2 uv, Color color, float worldBrushRadius) {
    if (!texture || !IsOnSurface(uv)) return;
    const auto radiusOn = [&](float metres) {
        // A 0.005 m brush on a side of 0.2 m and 1024 pixels gives 25.6, rounded to 26. The result
        // is at least one pixel and at most the whole side, and the floor of 1e-5 avoids division
        // by zero.
        return std::max(1, RoundToInt(Clamp01(worldBrushRadius / std::max(metres, 1e-5f)) * Side()));
    };
    const Vec2 size = SurfaceSize();
    // The radii differ when the sides do, because the square texture is stretched over them; this
    // keeps the stamp round on the surface.
    brush.SetRadii(radiusOn(size.x), radiusOn(size.y));
    dirty = dirty.Joined(brush.Stamp(*texture, PixelAt(uv.x), PixelAt(uv.y), color));
    ++paintCount;
    onPainted.Raise(this, uv, color);
}

void DrawableSurface::PaintStrokeAtUv(Vec2 uv, Color color, float worldBrushRadius) {
    if (!texture) return;
    const bool continues = lastStroke && Time::Frame() - lastStroke->frame <= kLongestStrokeGap;
    // A gap that is not finite has no usable pixel distance, so the points are not joined.
    if (continues && IsFinite(Vec3(uv - lastStroke->uv, 0))) Join(lastStroke->uv, uv, color, worldBrushRadius);
    PaintAtUv(uv, color, worldBrushRadius);
    // Kept even when the point is off the surface, so a stroke that leaves or returns is drawn up
    // to the edge.
    lastStroke = {uv, Time::Frame()};
}

void DrawableSurface::Clear() {
    if (!texture) return;
    texture->Fill(baseColor);
    texture->Upload(texture->Whole());
    paintCount = 0;
    // Otherwise the next stroke could be joined to a point from before the clearing.
    lastStroke.reset();
}

Vec3 DrawableSurface::LocalNormalAxis() const {
    const Mesh* mesh = GetMesh();
    if (!mesh) return kUp;
    const Vec3 size = mesh->GetBounds().size;
    // Bounds of 10, 0, 10 give up and bounds of 1, 1, 0 give forward. On a tie right wins over
    // both others, and up over forward.
    if (size.x <= size.y && size.x <= size.z) return kRight;
    return size.y <= size.z ? kUp : kForward;
}

Vec3 DrawableSurface::WorldNormal() const { return Normalized(Object().Rotation() * LocalNormalAxis()); }

Vec3 DrawableSurface::WorldCenter() const {
    const Mesh* mesh = GetMesh();
    return mesh ? Object().ToWorld(mesh->GetBounds().center) : Object().Position();
}

void DrawableSurface::Describe(Type<DrawableSurface>& type) {
    type.Requires<Renderer, MeshRenderer>();
    type.Field("textureResolution", &DrawableSurface::textureResolution).Tooltip("Pixels a side; read at creation");
    type.Field("baseColor", &DrawableSurface::baseColor).Tooltip("The colour of the bare surface");
    type.Field("materialIndex", &DrawableSurface::materialIndex).Tooltip("The renderer's slot that shows the texture");
    type.Field("textureProperty", &DrawableSurface::textureProperty).Tooltip("The material's name for the texture");
    type.Field("surfaceId", &DrawableSurface::surfaceId).Tooltip("An optional label that tells surfaces apart");
    type.Field("onPainted", &DrawableSurface::onPainted).Tooltip("After every stamp");

    type.Property("Texture", &DrawableSurface::GetTexture);
    type.Property("SurfaceId", &DrawableSurface::SurfaceId);
    type.Property("PaintCount", &DrawableSurface::PaintCount);
    type.Property("LocalNormalAxis", &DrawableSurface::LocalNormalAxis);
    type.Property("WorldNormal", &DrawableSurface::WorldNormal);
    type.Property("WorldCenter", &DrawableSurface::WorldCenter);
    type.Operation("PaintAtUv", &DrawableSurface::PaintAtUv);
    type.Operation("PaintStrokeAtUv", &DrawableSurface::PaintStrokeAtUv);
    type.Operation("Clear", &DrawableSurface::Clear);
    type.Command("Clear surface", &DrawableSurface::Clear);
}

void DrawableSurface::OnCreate() {
    meshRenderer = GetComponent<MeshRenderer>();
    texture = std::make_shared<Texture>(textureResolution, textureResolution, baseColor);
    texture->assetName = Name() + "_Drawable";
    texture->Upload(texture->Whole());
    brush.Reserve(texture->Height());
    if (auto* renderer = GetComponent<Renderer>())
        renderer->PropertyBlockFor(materialIndex).textures[textureProperty] = texture;
}

void DrawableSurface::OnLateUpdate() {
    // Needs no test of the texture: the rectangle only grows in PaintAtUv, which returns early
    // without one. The exchange empties it for the next frame.
    if (!dirty.IsEmpty()) texture->Upload(std::exchange(dirty, {}));
}

/// Stamps between the two points and on neither. However far off they are, it visits only the stamps on the surface.
void DrawableSurface::Join(Vec2 from, Vec2 to, Color color, float worldBrushRadius) {
    // Widened to 64 bits because the difference of two far-off pixel positions may not fit in an
    // int.
    const auto pixelsAlong = [&](int axis) { return std::abs(std::int64_t{PixelAt(to[axis])} - PixelAt(from[axis])); };
    // Points 100 pixels apart with a spacing of 26 give 3 steps, so stamps fall at 1/3 and 2/3.
    // Points closer than the spacing give 0 and the loop is skipped, along with its division.
    const std::int64_t steps = std::max(pixelsAlong(0), pixelsAlong(1)) / StampSpacing(worldBrushRadius);
    const auto stepAt = [&](double share) { return static_cast<std::int64_t>(share * static_cast<double>(steps)); };

    const auto [enters, leaves] = PartOnSurface(from, to);
    // stepAt rounds down, so one step more is visited at the far edge to miss no stamp; PaintAtUv
    // refuses any that fall outside.
    for (auto step = std::max<std::int64_t>(stepAt(enters), 1); step < steps && step <= stepAt(leaves) + 1; ++step)
        PaintAtUv(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), color, worldBrushRadius);
}

int DrawableSurface::StampSpacing(float worldBrushRadius) const {
    const float pixels = EstimateBrushRadiusUv(worldBrushRadius) * Side();
    // A mesh without extent makes the division infinite or NaN, which must not be rounded to an
    // int; the spacing then falls back to one pixel.
    return std::isfinite(pixels) ? std::max(1, RoundToInt(pixels)) : 1;
}

float DrawableSurface::EstimateBrushRadiusUv(float worldBrushRadius) const {
    if (!GetMesh()) return kSpacingWithoutMesh;
    const Vec2 size = SurfaceSize();
    // The longer side gives the smaller share, so the spacing follows the stamp's smaller radius
    // and neighbouring stamps overlap.
    return worldBrushRadius / std::max(size.x, size.y);
}

Vec2 DrawableSurface::SurfaceSize() const {
    const Mesh* mesh = GetMesh();
    if (!mesh) return Vec2(kSizeWithoutMesh);
    // A mirrored object has a negative scale, which would otherwise yield negative sizes.
    const Vec3 size = glm::abs(mesh->GetBounds().size * Object().WorldScale());
    if (size.y <= size.x && size.y <= size.z) return {size.x, size.z};
    return size.x <= size.z ? Vec2(size.y, size.z) : Vec2(size.x, size.y);
}

const Mesh* DrawableSurface::GetMesh() const {
    // Looks the renderer up when none is stored, so the normal and the centre can be asked for
    // before OnCreate.
    const MeshRenderer* renderer = meshRenderer ? meshRenderer.Get() : GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

} // namespace ORV::Module1::Drawing
