/*
 * Derives the colours of the sky and the ambient light from the current sky's material, and paints
 * the sky as a gradient by height. `Daylight::Current` works out the values on the CPU, and
 * `SkyPainter::Draw` passes the three sky colours to a shader that covers the screen with one
 * triangle.
 */
#include "Player/Drawing/Daylight.h"

#include <glm/gtc/color_space.hpp>

#include "Engine/Graphics/Sky.h"
#include "Player/Drawing/Look.h"

namespace Player {
namespace {

using namespace Engine;

constexpr Color kCalmSky{0.55f, 0.68f, 0.84f};

constexpr std::string_view kVertexShader = R"(
uniform mat4 clipToWorld;
out vec3 direction;
void main() {
    // One triangle that covers the screen, at the far end of the depth range.
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    direction = (clipToWorld * gl_Position).xyz;
})";

// The horizon's share is (1 - |height|) to the fourth power. At height 0.5 that is about 0.06, and
// at 0 it is 1, which hides the switch from ground to zenith.
constexpr std::string_view kFragmentShader = R"(
uniform vec3 zenith, horizon, ground;
in vec3 direction;
out vec4 pixel;
void main() {
    float height = normalize(direction).y;
    float haze = 1.0 - abs(height);
    haze *= haze;
    pixel = vec4(mix(height > 0.0 ? zenith : ground, horizon, haze * haze), 1.0);
})";

} // namespace

Daylight Daylight::Current() {
    const Sky* sky = Sky::Current();
    const Material* material = sky ? sky->material.get() : nullptr;
    const Color color = material ? material->GetColor(Material::kColor, kCalmSky) : kCalmSky;
    const float exposure = Clamp(material ? material->GetFloat(Material::kExposure, 1) : 1, 0.0f, 16.0f);

    // Mixing and scaling are done on linear light; `shown` turns the results back to sRGB.
    const Vec3 tint = glm::convertSRGBToLinear(Rgb(color));
    const Vec3 grey(Dot(tint, {0.21f, 0.72f, 0.07f}));
    const auto shown = [&](Vec3 light) { return glm::convertLinearToSRGB(light * exposure); };

    // Mostly white, so that a dark or strongly coloured sky leaves the bench fit to work at.
    const Vec3 ambient = Lerp(Vec3(0.5f), tint, 0.2f) * (0.3f + 0.7f * std::min(exposure, 2.0f));
    // The ambient light keeps 0.3 of its strength at exposure 0, has all of it at 1, and stops
    // growing at 1.7 times from exposure 2 on.
    return {.zenith = shown(tint * 0.85f),
            .horizon = shown(Lerp(tint, grey, 0.55f) * 1.75f),
            .ground = shown(Lerp(tint, grey, 0.75f) * 0.55f),
            .fromAbove = ambient,
            .fromBelow = ambient * Vec3(0.6f, 0.56f, 0.5f)};
}

SkyPainter::SkyPainter() : program(kVertexShader, kFragmentShader) {}

void SkyPainter::Draw(const Daylight& daylight, const View& view) const {
    View fromOrigin = view;
    // With the eye at the origin, a point unprojected from the screen is itself a direction,
    // whatever the eye's real position. The triangle lies at depth 1, so over a depth buffer
    // cleared to 1 the depth test must let equal values pass.
    fromOrigin.eye.position = {};
    program.Use();
    program.Set("clipToWorld", glm::inverse(fromOrigin.WorldToClip()));
    program.Set("zenith", daylight.zenith);
    program.Set("horizon", daylight.horizon);
    program.Set("ground", daylight.ground);
    glDisable(GL_CULL_FACE);
    // The shader needs only `gl_VertexID`. An empty vertex array keeps attributes set up for other
    // drawing out of this call.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Player
