/*
 * Draws one mesh at a time with one of two shader programs: a plain one that finishes the colour
 * at the corners, and a textured one that shades again for every pixel. Begin sets what a whole
 * pass shares and must come before Draw, which sets the rest for its mesh. Both programs put out
 * colours already multiplied by alpha, as blending and the textures expect.
 */
#include "Player/Drawing/MeshPainter.h"

#include <string>

namespace Player {
namespace {

using namespace Engine;

// Light is worked out at the corners. That is exact on flat faces, and cheap enough to draw in software.
const std::string kShading = R"(
uniform vec3 color, emission;
uniform float alpha;
vec3 Linear(vec3 c) { return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c)); }
vec3 Srgb(vec3 c) { return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c)); }
vec3 Shade(vec3 surface, vec3 light, vec3 glow) { return Srgb(clamp(Linear(surface) * light + Linear(glow), 1e-6, 1.0)); }
)";

// The cross products form the cofactor matrix, which keeps normals upright under uneven scale and
// needs no inverse, so a scale of zero along one axis does no harm. It turns normals inward under
// a mirroring transform, hence the flip for a negative determinant. A two-sided mesh turns its
// normal to the eye instead. The key light reaches a little past the edge: a dot product of 1
// gives 1, 0 gives about 0.17, and -0.2 or less gives none.
const std::string kVertexShader = kShading + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 meshUv;
uniform mat4 localToWorld, worldToClip;
uniform vec3 eye, fromAbove, fromBelow;
uniform bool lit, twoSided;
out vec3 light;
out vec4 shaded;
out vec2 uv;
void main() {
    vec4 place = localToWorld * vec4(position, 1.0);
    mat3 m = mat3(localToWorld);
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * normal);
    if (twoSided ? dot(n, eye - place.xyz) < 0.0 : determinant(m) < 0.0) n = -n;

    float key = max(dot(n, normalize(vec3(-0.35, 0.8, -0.5))) + 0.2, 0.0) / 1.2;
    light = lit ? mix(fromBelow, fromAbove, n.y * 0.5 + 0.5) + key * vec3(0.63, 0.61, 0.56) : vec3(1.0);
    shaded = vec4(Shade(color, light, emission), 1.0) * alpha;
    uv = meshUv;
    gl_Position = worldToClip * place;
})";

constexpr std::string_view kPlainShader = R"(
in vec4 shaded;
out vec4 pixel;
void main() { pixel = shaded; })";

// Texels arrive multiplied by their alpha, so that is divided out before lighting, which is not
// linear in sRGB, and multiplied in again at the end. The floor of 0.001 avoids dividing by zero
// where the texture is clear.
const std::string kTexturedShader = kShading + R"(
uniform sampler2D baseMap, emissionMap;
in vec3 light;
in vec2 uv;
out vec4 pixel;
void main() {
    vec4 texel = texture(baseMap, uv);
    vec3 glow = emission * texture(emissionMap, uv).rgb;
    pixel = vec4(Shade(color * texel.rgb / max(texel.a, 0.001), light, glow), 1.0) * alpha * texel.a;
})";

} // namespace

// The three sizes match the shader's inputs at locations 0 to 2: position, normal and meshUv.
MeshPainter::GpuMesh::GpuMesh(const Mesh& mesh) {
    Gl::DescribeVertices(array, vertices, {3, 3, 2});
    Gl::Fill(GL_ARRAY_BUFFER, mesh.Vertices(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles(), GL_STATIC_DRAW);
}

MeshPainter::MeshPainter(GpuTextures& textures)
    : textures(textures), white(std::make_shared<Texture>(1, 1, Color{})), plain(kVertexShader, kPlainShader),
      textured(kVertexShader, kTexturedShader) {
    textured.Use();
    // Draw binds the emission map to unit 1. The sampler baseMap needs no such line, since
    // samplers start at unit 0.
    textured.Set("emissionMap", 1);
}

void MeshPainter::Begin(const Matrix& worldToClip, Vec3 eye, const Daylight& daylight) {
    meshes.Sweep();
    // Uniforms belong to a program, so both need them, whichever the coming draws choose.
    for (const Gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("worldToClip", worldToClip);
        program->Set("eye", eye);
        program->Set("fromAbove", daylight.fromAbove);
        program->Set("fromBelow", daylight.fromBelow);
    }
}

bool MeshPainter::IsTranslucent(const Look& look) {
    // An emission map has no say here, as the shader reads only its colour.
    return look.color.a < 1 || (look.baseMap && textures.Of(look.baseMap).IsTranslucent());
}

void MeshPainter::Draw(const MeshRenderer& renderer, const Look& look) {
    const bool hasMaps = look.baseMap || look.emissionMap;
    if (hasMaps) {
        // Both are made before either is bound, since making one binds it.
        GpuTexture& baseMap = textures.Of(look.baseMap ? look.baseMap : white);
        // The textured program reads both maps, so white stands in for a missing one and leaves
        // the other factor unchanged.
        textures.Of(look.emissionMap ? look.emissionMap : white).Bind(1);
        baseMap.Bind(0);
    }

    const Matrix& localToWorld = renderer.Object().LocalToWorld();
    const Vec3 extent = renderer.mesh->GetBounds().size;
    // One zero extent makes the product zero: a quad of 2 by 3 by 0 counts as flat, and loses
    // culling so that its back shows.
    const bool twoSided = extent.x * extent.y * extent.z == 0;
    Gl::Switch(GL_CULL_FACE, !twoSided);
    // Front faces wind clockwise, and a mirroring transform reverses that.
    glFrontFace(glm::determinant(localToWorld) < 0 ? GL_CCW : GL_CW);

    const Gl::Program& program = hasMaps ? textured : plain;
    program.Use();
    program.Set("localToWorld", localToWorld);
    program.Set("color", Rgb(look.color));
    // Alpha multiplies the colour as well, so a value above 1 would brighten it.
    program.Set("alpha", Clamp01(look.color.a));
    program.Set("emission", Rgb(look.emission));
    program.Set("lit", look.lit);
    program.Set("twoSided", twoSided);
    glBindVertexArray(meshes.Of(renderer.mesh).array);
    glDrawElements(GL_TRIANGLES, 3 * CountOf(renderer.mesh->Triangles()), GL_UNSIGNED_INT, nullptr);
}

} // namespace Player
