/*
 * Checks how a surface turns points in uv space into ink on its texture and shows that texture
 * through a renderer. Single stamps are compared with a slow reference, strokes are measured by
 * the number of stamps they lay, and uploads by the rectangle that changed. Most tests build the
 * surface in code with Film, while the loading test goes through scene and template files.
 */
#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::Module1::Drawing::DrawableSurface;

constexpr Color kInk{0.04f, 0.3f, 0.92f, 1};
// On a film 0.15 m wide with 1024 pixels this is a radius of 10 pixels: 0.0015 / 0.15 * 1024 =
// 10.24, rounded.
constexpr float kBrush = 0.0015f;

class DrawableSurfaceTest : public WorldTest {
protected:
    DrawableSurface& Film(int resolution = 1024, Vec3 scale = {0.15f, 1, 0.15f}) {
        SceneObject& film = NewObject("Film");
        film.SetLocalScale(scale);
        film.AddComponent<MeshRenderer>().mesh = Mesh::Of(Mesh::Shape::Quad);
        // The resolution has to be set in this callback, since a change made after the component
        // is added no longer affects the texture.
        return film.AddComponent<DrawableSurface>([&](DrawableSurface& it) { it.textureResolution = resolution; });
    }
};

/// The plain definition of a stamp, which tests every pixel.
void StampSlowly(Texture& texture, Vec2 size, Vec2 uv, Color color, float radius) {
    const auto side = static_cast<float>(texture.Width());
    // Each radius is a share of its own side, so a round brush becomes an ellipse in pixels on an
    // oblong film: 0.0117 m on 0.15 by 0.1 m at 64 pixels gives 5 by 7. The lower bound of 1 lets
    // a zero radius still mark the centre and its four neighbours.
    const int rx = std::max(1, RoundToInt(Clamp01(radius / size.x) * side));
    const int ry = std::max(1, RoundToInt(Clamp01(radius / size.y) * side));
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const int dx = x - RoundToInt(uv.x * (side - 1));
            const int dy = y - RoundToInt(uv.y * (side - 1));
            if (float(dy * dy) / float(ry * ry) + float(dx * dx) / float(rx * rx) <= 1)
                texture.Row(y)[x] = Pixel::From(Lerp(texture.GetPixel(x, y).ToColor(), color, color.a));
        }
    }
}

TEST_F(DrawableSurfaceTest, LoadingGivesASurfaceWithoutARendererOneThatShowsItsTexture) {
    content.Write("Film.template.json", R"({"name": "Film", "components": [{"type": "DrawableSurface"}]})");
    LoadScene(R"([
      {"name": "Bare", "components": [{"type": "DrawableSurface", "materialIndex": 1}]},
      {"name": "Lined", "components": [{"type": "DrawableSurface"}, {"type": "LineRenderer"}]},
      {"name": "Film", "from": "Film.template.json", "components": [{"type": "MeshRenderer", "mesh": "Quad"}]},
      {"name": "Skin", "from": "Film.template.json",
       "components": [{"type": "SkinnedMeshRenderer", "mesh": "Quad"}]}])");
    for (const char* name : {"Bare", "Film", "Skin"}) {
        const std::vector<Renderer*> renderers = At(name).GetComponents<Renderer>();
        // Exactly one renderer: a surface from the template must use the one its instance adds,
        // not make a second.
        ASSERT_THAT(renderers, ElementsAre(&At<MeshRenderer>(name))) << name;
        const auto& surface = At<DrawableSurface>(name);
        const PropertyBlock* block = renderers[0]->FindPropertyBlock(surface.materialIndex);
        ASSERT_NE(block, nullptr) << name;
        EXPECT_THAT(block->textures.Find(surface.textureProperty), Pointee(surface.GetTexture())) << name;
    }
    EXPECT_NE(At<MeshRenderer>("Film").mesh, nullptr);
    EXPECT_NE(At<SkinnedMeshRenderer>("Skin").mesh, nullptr);
    EXPECT_THAT(At("Lined").GetComponents<Renderer>(), ElementsAre(&At<LineRenderer>("Lined")));
}

TEST_F(DrawableSurfaceTest, StampsMatchTheEllipseFormulaPixelForPixel) {
    auto& film = Film(64, {0.15f, 1, 0.1f});
    film.textureResolution = 4096; // Too late to count.
    Texture expected(64, 64, film.baseColor);
    float shade = 0;
    for (const float radius : {1.0f, 0.04f, 0.0117f, 0.004f, 0.0f}) {
        for (const float alpha : {1.0f, 0.5f, 0.0f}) {
            for (const Vec2& uv : {Vec2(0.5f), Vec2(1, 1), Vec2(0, 0.3f)}) {
                // A new shade for each stamp makes a wrong pixel show even where stamps overlap.
                // The 45 steps of 0.0213 end at 0.96, inside the colour range.
                const Color color{shade += 0.0213f, 0.31f, 1 - shade, alpha};
                film.PaintAtUv(uv, color, radius);
                StampSlowly(expected, {0.15f, 0.1f}, uv, color, radius);
                ASSERT_TRUE(std::ranges::equal(film.GetTexture()->Pixels(), expected.Pixels()))
                    << Format("radius {0}, alpha {1} at {2}", radius, alpha, uv);
            }
        }
    }
    EXPECT_EQ(film.PaintCount(), 45);
}

TEST_F(DrawableSurfaceTest, AStrokeJoinsOnlyRecentPoints) {
    // Each case gives the stroke's length, the frames waited and the stamps expected. Stamps lie
    // about 10 pixels apart, rounded down to at least one: 39 pixels give 3 and 9 give 1. After
    // four frames the earlier point is too old to join, so the new one stands alone.
    for (auto [pixels, frames, stamps] : {std::tuple{30, 1, 3}, {9, 1, 1}, {39, 3, 3}, {30, 4, 1}}) {
        auto& film = Film();
        film.PaintStrokeAtUv({0, 0.5f}, kInk, kBrush);
        Step(frames);
        auto painted = Record(film.onPainted);
        const float end = static_cast<float>(pixels) / 1023;
        film.PaintStrokeAtUv({end, 0.5f}, kInk, kBrush);
        ASSERT_EQ(painted.Count(), stamps) << pixels << " pixels after " << frames << " frames";
        EXPECT_FLOAT_EQ(std::get<1>(painted.Values().front()).x, end / static_cast<float>(stamps));
    }
}

TEST_F(DrawableSurfaceTest, WildPointsPaintOnlyWhatLiesOnTheSurface) {
    auto& film = Film();
    for (const float u : {1.0001f, -0.1f, NAN, INFINITY, 1e30f, -1e30f}) film.PaintStrokeAtUv({u, 2}, kInk, 0);
    film.PaintAtUv({NAN, 0.5f}, kInk, kBrush);
    EXPECT_EQ(film.PaintCount(), 0);

    film.Clear();
    film.PaintStrokeAtUv({0.5f, 0.5f}, kInk, kBrush);
    film.PaintStrokeAtUv({1e6f, 0.5f}, kInk, kBrush);
    // One stamp for the first point and 51 at ten-pixel steps over the 511.5 pixels to the edge;
    // the rest of the huge stroke adds none.
    EXPECT_EQ(film.PaintCount(), 52);
    EXPECT_EQ(film.GetTexture()->GetPixel(1020, 512), Pixel::From(kInk));
}

TEST_F(DrawableSurfaceTest, AFrameUploadsItsChangedRectangleOnceAndClearingUploadsAtOnce) {
    auto& film = Film();
    Texture& texture = *film.GetTexture();
    EXPECT_EQ(film.GetComponent<Renderer>()->FindPropertyBlock(0)->textures.Find("_BaseMap")->get(), &texture);
    EXPECT_EQ(texture.TakeUploaded(), texture.Whole());

    film.PaintStrokeAtUv(Vec2(100, 200) / 1023.0f, kInk, kBrush);
    film.PaintStrokeAtUv(Vec2(150, 200) / 1023.0f, kInk, kBrush);
    Step(2);
    // One upload is the first, whole one and the other covers both strokes. Its rectangle is the
    // stroke widened by the brush's 10 pixels, with the far sides exclusive: 150 + 10 + 1 = 161.
    EXPECT_EQ(texture.UploadCount(), 2);
    EXPECT_EQ(texture.TakeUploaded(), (PixelRect{90, 190, 161, 211}));

    film.Clear();
    EXPECT_EQ(texture.TakeUploaded(), texture.Whole());
    EXPECT_EQ(texture.GetPixel(100, 200), Pixel::From(film.baseColor));
    // The last point is just two frames old and could still be joined, so a count of 1 shows that
    // Clear both resets the count and ends the stroke.
    film.PaintStrokeAtUv({0.9f, 0.9f}, kInk, kBrush);
    EXPECT_EQ(film.PaintCount(), 1);
}

} // namespace
} // namespace Tests
