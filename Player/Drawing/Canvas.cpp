/*
 * Gathers quads on the CPU and draws them in batches, leaving smooth edges to the fragment
 * shaders. `BeginWorld` or `BeginScreen` sets the transform, the drawing methods pick a program
 * and texture through `Use`, and `AddQuad` appends two triangles. A change of program, texture or
 * transform flushes the batch first, which keeps shapes in the order they were drawn.
 */
#include "Player/Drawing/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

namespace Player {
namespace {

using namespace Engine;

// Colours leave here multiplied by their alpha, as `GpuTexture` stores its pixels, so blending
// must expect premultiplied colour.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexPoint;
layout(location = 3) in vec3 vertexShape;
uniform mat4 toClip;
out vec4 color;
out vec2 point;
out vec3 shape;
void main() {
    color = vec4(vertexColor.rgb, 1.0) * clamp(vertexColor.a, 0.0, 1.0);
    point = vertexPoint;
    shape = vertexShape;
    gl_Position = toClip * vec4(position, 1.0);
})";

// `Coverage` measures the distance from the rounded outline, negative inside, and divides it by
// how much that distance changes over a pixel. The outline itself gives 0.5, half a pixel inside
// gives 1 and half a pixel outside gives 0. With half sizes of 10 and a radius of 2, the point
// (10, 0) has `beyond` (2, -8), so its distance is 2 - 2 = 0.
const std::string kCoverage = R"(
uniform sampler2D picture;
in vec4 color;
in vec2 point;
in vec3 shape;
out vec4 pixel;
float Coverage() {
    vec2 beyond = abs(point) - shape.xy + shape.z;
    vec2 outwards = min(beyond.x, beyond.y) > 0.0 ? normalize(beyond) : beyond.x > beyond.y ? vec2(1, 0) : vec2(0, 1);
    vec2 slope = outwards * sign(point);
    float perPixel = length(vec2(dot(slope, dFdx(point)), dot(slope, dFdy(point))));
    return clamp(0.5 - (dot(beyond, outwards) - shape.z) / max(perPixel, 1e-9), 0.0, 1.0);
}
)";

const std::string kShapeShader = kCoverage + "void main() { pixel = color * Coverage(); }";

// Maps a point from -half..half to 0..1 on the picture. The bias of -0.5 favours a sharper mipmap
// level.
const std::string kPictureShader =
    kCoverage + "void main() { pixel = color * texture(picture, point / shape.xy * 0.5 + 0.5, -0.5) * Coverage(); }";

// Four samples a pixel keep small and slanted letters whole. `shape.x` is the field's spread in texels.
constexpr std::string_view kGlyphShader = R"(
uniform sampler2D picture;
in vec4 color;
in vec2 point;
in vec3 shape;
out vec4 pixel;
void main() {
    vec2 dx = dFdx(point), dy = dFdy(point);
    vec2 a = dx * 0.125 + dy * 0.375, b = dx * 0.375 - dy * 0.125;
    vec4 field = vec4(texture(picture, point + a).a, texture(picture, point - a).a,
                      texture(picture, point + b).a, texture(picture, point - b).a);
    float texelsPerPixel = sqrt(length(dx) * length(dy)) * float(textureSize(picture, 0).x);
    float softness = min(texelsPerPixel * 0.6 / (2.0 * shape.x), 1.0);
    pixel = color * dot(clamp((field - 0.5) / softness + 0.5, 0.0, 1.0), vec4(0.25));
})";

} // namespace

Canvas::Canvas(GpuTextures& textures)
    : textures(textures), shapes(kVertexShader, kShapeShader), pictures(kVertexShader, kPictureShader),
      glyphs(kVertexShader, kGlyphShader) {
    // The widths follow the members of `Vertex` and the locations in the vertex shader; all three
    // must change together.
    Gl::DescribeVertices(array, buffer, {3, 4, 2, 3});
}

void Canvas::BeginWorld(const View& newView, float depthScale) {
    // Waiting vertices were placed for the old transform, so they are drawn before it changes.
    Flush();
    view = newView;
    toClip = newView.WorldToClip(depthScale);
}

Plate Canvas::BeginScreen(Vec2 pixels) {
    constexpr float kHeight = 0.72f;
    Flush();
    view.reset();
    // The size of a pixel in plate units: at 1280 by 720 it is 0.001, and the plate is 1.28 by
    // 0.72 with its centre at the origin. `pixels.y` must not be zero.
    screenPixel = kHeight / pixels.y;
    const Vec2 size = pixels * screenPixel;
    toClip = glm::scale(Matrix(1), Vec3(2.0f / size, 1));
    return {.size = size};
}

void Canvas::Box(const Plate& plate, float radius, Color top, Color bottom) {
    Use(shapes);
    AddBox(plate, radius, top, bottom);
}

void Canvas::Picture(const Plate& plate, const std::shared_ptr<Texture>& picture, Color tint) {
    // On the screen there is no view, and so no wrong side to be seen from.
    if (view && !plate.Faces(view->eye.position)) return;
    Use(pictures, picture);
    AddBox(plate, 0, tint, tint);
}

void Canvas::Text(const Plate& plate, const TextLayout& layout, Typeface& typeface) {
    if (view && !plate.Faces(view->eye.position)) return;
    for (const TextLayout::Letter& letter : layout.letters) {
        const Typeface::Glyph& glyph = typeface.GlyphOf(letter.code);
        if (!glyph.page) continue;
        // `which` runs from (0, 0) to (1, 1) and picks the same corner of the glyph on the plate
        // and on its page.
        const auto corner = [&](Vec2 which) {
            return Vertex{plate.At(letter.pen + glm::mix(glyph.lowest, glyph.highest, which) * layout.em), letter.color,
                          glm::mix(glyph.lowestUv, glyph.highestUv, which), Vec3(Typeface::kSpread)};
        };
        // Letters on the same page share a batch; a letter on another page starts a new one.
        Use(glyphs, glyph.page);
        AddQuad({corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
    }
}

void Canvas::Line(std::span<const Knot> knots, bool loop) {
    const std::size_t count = knots.size();
    if (count < 2 || !view) return;
    const auto edgesAt = [&](std::size_t i) {
        const Knot& knot = knots[i];
        // A loop takes its neighbours from the other end of the list, while the end of an open
        // line stands in for its own missing neighbour.
        const Vec3 before = knots[i > 0 ? i - 1 : loop ? count - 1 : 0].position;
        const Vec3 after = knots[i + 1 < count ? i + 1 : loop ? 0 : i].position;
        const Vec3 sight = Normalized(knot.position - view->eye.position);
        const auto sideOf = [&](Vec3 along) { return Normalized(glm::cross(Normalized(along), sight)); };
        const Vec3 sideBefore = sideOf(knot.position - before);
        const Vec3 sideAfter = sideOf(after - knot.position);
        const Vec3 side = Normalized(sideBefore + sideAfter);
        // Lengthens the sideways step at a bend so that the ribbon keeps its width. A right angle
        // seen square on has a dot product of about 0.71 and so a step 1.41 times as long; the 0.5
        // stops sharp bends at twice the length.
        const Vec3 mitre = side / std::max({Dot(side, sideBefore), Dot(side, sideAfter), 0.5f});

        const float pixel = PixelSizeAt(knot.position);
        const float half = std::max(knot.width, pixel) / 2;
        const float reach = half + pixel;
        // `point.x` stays 0 and the half width given is twice the reach, so `Coverage` fades the
        // ribbon's sides but never its ends or joints.
        const Vec3 shape(2 * reach, half, 0);
        return std::pair(Vertex{knot.position - mitre * reach, knot.color, {0, -reach}, shape},
                         Vertex{knot.position + mitre * reach, knot.color, {0, reach}, shape});
    };

    Use(shapes);
    auto from = edgesAt(0);
    // Three knots make two quads when open. In a loop, `i` also reaches 3, which wraps to knot 0
    // and closes it.
    for (std::size_t i = 1; i < count + (loop ? 1 : 0); ++i) {
        const auto to = edgesAt(i % count);
        AddQuad({from.first, from.second, to.first, to.second});
        from = to;
    }
}

void Canvas::Flush() {
    if (vertices.empty()) return;
    program->Use();
    program->Set("toClip", toClip);
    if (texture) textures.Of(texture).Bind();
    // Ribbons and plates may wind either way, so culling would lose some of them.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array);
    // `Fill` writes to whichever buffer is bound here, and binding the vertex array does not bind
    // one.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, CountOf(vertices));
    vertices.clear();
    // Lets go of the picture, so that the canvas does not keep it alive between batches.
    texture.reset();
}

void Canvas::Use(const Gl::Program& next, const std::shared_ptr<Texture>& nextTexture) {
    if (program == &next && texture == nextTexture) return;
    // Must come before the new program and texture are stored, since `Flush` draws with the stored
    // ones.
    Flush();
    program = &next;
    texture = nextTexture;
}

void Canvas::AddBox(const Plate& plate, float radius, Color top, Color bottom) {
    const Vec2 half = plate.size / 2.0f;
    // Written as a negation so that a size that is not a number is refused too.
    if (!(half.x > 0 && half.y > 0) || (top.a <= 0 && bottom.a <= 0)) return;

    // The smooth edge needs a little room outside the shape.
    const Vec2 reach = half + 1.5f * PixelSizeAt(plate.center) / Vec2(Length(plate.right), Length(plate.up));
    // A radius too large for the box is cut to its smaller half, which turns a square into a
    // circle. `DrawSparks` relies on this for its dots.
    const Vec3 shape(half, std::min({radius, half.x, half.y}));
    const auto corner = [&](Vec2 which, Color color) {
        return Vertex{plate.At(reach * which), color, reach * which, shape};
    };
    AddQuad({corner({-1, -1}, bottom), corner({1, -1}, bottom), corner({-1, 1}, top), corner({1, 1}, top)});
}

// The two triangles share the edge between corners 1 and 2.
void Canvas::AddQuad(const std::array<Vertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[corner]);
}

} // namespace Player
