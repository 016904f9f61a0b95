/*
 * Draws small scenes without a window and checks the colours of single pixels in the resulting
 * PNG. The drawing tests take pictures through a display of their own and find a pixel either by
 * its coordinates or by projecting a point of the world through the current view. The last two run
 * the program itself with a picture step and look at its exit status, its output and the files it
 * leaves.
 */
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/UI/Overlay.h"
#include "Player/Drawing/Display.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using Player::Display;
using Player::View;

class Picture {
public:
    // SDL reads the string in place without copying it, which is fine for a temporary since
    // decoding ends within the constructor. The 1 makes SDL close the stream, and the shared
    // pointer frees the surface with the last copy of the picture.
    explicit Picture(const std::string& png)
        : image(IMG_Load_RW(SDL_RWFromConstMem(png.data(), CountOf(png)), 1), SDL_FreeSurface) {}

    glm::ivec2 Size() const { return {image->w, image->h}; }

    Vec3 At(glm::ivec2 pixel) const {
        // Takes rows as packed, with no padding between them, and counts y from the top.
        const Color color = static_cast<const Pixel*>(image->pixels)[pixel.y * image->w + pixel.x].ToColor();
        return {color.r, color.g, color.b};
    }

    // Projects with the view at the time of the call, not that of the shot, so the camera must not
    // change between taking a picture and asking it.
    Vec3 Of(Vec3 point) const { return At(View::Current().PixelOf(point)); }

private:
    std::shared_ptr<SDL_Surface> image;
};

const Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

// The tolerance of 0.02 is about five steps of an 8-bit channel.
Matcher<Vec3> Shows(Vec3 color) { return IsNear(color, 0.02f); }

/// The eye is at the origin and looks along Z.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() { Add<Camera>(); }

    /// An unlit square that faces the eye.
    MeshRenderer& AddSquare(Vec3 position, float side, Color color) {
        auto& square = Add<MeshRenderer>();
        square.mesh = Mesh::Of(Mesh::Shape::Quad);
        // The quad lies flat when it is not turned; this stands it up to face the eye. The film
        // test below undoes it to get level surfaces.
        square.Object().SetPose({position, Euler({-90, 0, 0})});
        square.Object().SetLocalScale(Vec3(side));
        square.OwnMaterial()->shader = Material::kUnlit;
        square.OwnMaterial()->colors[Material::kColor] = color;
        return square;
    }

    Picture Take() { return Picture(display.TakePicture({})); }

    Display display{Display::Kind::Offscreen};
};

TEST_F(DrawingTest, PaintShowsUnmirroredAndOnlyOnceUploaded) {
    const auto paint = std::make_shared<Texture>(8, 8, Color{});
    MeshRenderer& square = AddSquare({0, 0, 1}, 1, {});
    square.PropertyBlockFor(0).textures[Material::kMainTexture] = paint;
    // The centres of the corner texels. The square's half side is 0.5 and half a texel is 0.0625,
    // so they are 0.4375 from the middle, which at distance 1 and a 60 degree field of view is
    // 0.4375 * 360 / tan(30°) = 273 pixels.
    const glm::ivec2 upperRight(640 + 273, 360 - 273);
    const glm::ivec2 lowerLeft(640 - 273, 360 + 273);
    EXPECT_THAT(Take().At(upperRight), Shows(kWhite));

    // Row 0 is at the bottom. Both corners are painted, but the upload covers only the texel at
    // (7, 7), so the lower left one must stay white.
    paint->Row(7)[7] = paint->Row(0)[0] = {255, 0, 0, 255};
    paint->Upload({7, 7, 8, 8});
    const Picture painted = Take();
    EXPECT_THAT(painted.At(upperRight), Shows(kRed));
    EXPECT_THAT(painted.At(lowerLeft), Shows(kWhite));

    square.Object().SetRotation(Euler({0, 180, 0}) * square.Object().Rotation());
    // Half a turn about the vertical axis mirrors the columns: 1279 - 913 = 366, with the row
    // unchanged.
    EXPECT_THAT(Take().At({1279 - upperRight.x, upperRight.y}), Shows(kRed)) << "seen from behind";
    square.Object().DestroyNow();
    Step();
    // Only the test's own pointer is left, so neither the scene nor the display keeps the texture
    // alive.
    EXPECT_EQ(paint.use_count(), 1);
}

TEST_F(DrawingTest, WidgetsOfOnePlaneGoByHierarchyAndEverythingElseByDepth) {
    // The inset is 0.001 behind its panel, yet as a child it must show on top. The near image
    // comes first in the hierarchy, yet must show because it is closer.
    LoadScene(R"([
      {"name": "Near", "position": [0.4, 0, 0.9], "components": [{"type": "Image", "color": [0, 0, 1]}]},
      {"name": "Panel", "position": [0, 0, 1], "components": [{"type": "Image", "size": [1.2, 1], "color": [1, 0, 0]}],
       "children": [{"name": "Inset", "position": [0, 0.2, 0.001], "components": [{"type": "Image", "color": [0, 1, 0]}]},
                    {"name": "Block", "position": [0, -0.2, 0],
                     "components": [{"type": "TextDisplay", "text": "█", "fontSize": 40}]}]}])");
    // A mesh at exactly the panel's depth, which the panel must cover; the next one is 0.01 closer
    // and must cover the panel.
    AddSquare({0, 0, 1}, 1, {0, 0, 0});
    AddSquare({-0.3f, 0, 0.99f}, 0.1f, {0, 1, 0});
    const Picture picture = Take();
    EXPECT_THAT(picture.Of({0, 0, 1}), Shows(kRed));
    EXPECT_THAT(picture.Of({0, 0.2f, 1}), Shows(kGreen));
    EXPECT_THAT(picture.Of({0, -0.2f, 1}), Shows(kWhite));
    EXPECT_THAT(picture.Of({0.4f, 0, 0.9f}), Shows(kBlue));
    EXPECT_THAT(picture.Of({-0.3f, 0, 0.99f}), Shows(kGreen));
}

TEST_F(DrawingTest, ARingShowsOverTheFarEdgeOfATranslucentFilmAndAnOverlayOverAll) {
    LoadScene(R"([
      {"name": "Ring", "components": [{"type": "LineRenderer", "points": [[-0.1, -0.298, 0.7], [0.1, -0.298, 0.7]],
        "startWidth": 0.003, "endWidth": 0.003, "startColor": [0, 1, 0], "endColor": [0, 1, 0]}]},
      {"name": "Fade", "components": [{"type": "Overlay", "alpha": 0}, {"type": "Image", "color": [0, 0, 0]}]}])");
    // The film reaches from z = 0.4 to 0.8. The ring at 0.7 is farther away than the film's
    // centre, so sorting by centres alone would put the film over it, although it lies 0.002
    // above.
    AddSquare({0, -0.3f, 0.6f}, 0.4f, {1, 0, 0, 0.5f}).Object().SetRotation({});
    AddSquare({0, -0.301f, 0.6f}, 0.4f, {0, 0, 1}).Object().SetRotation({});
    const Picture picture = Take();
    EXPECT_THAT(picture.Of({0, -0.298f, 0.7f}), Shows(kGreen));
    // Half of the film's red over the blue below it.
    EXPECT_THAT(picture.Of({0, -0.3f, 0.6f}), Shows({0.5f, 0, 0.5f}));

    // Black at 0.75 leaves a quarter of what is under it.
    At<Overlay>("Fade").alpha = 0.75f;
    EXPECT_THAT(Take().Of({0, -0.298f, 0.7f}), Shows(kGreen / 4.0f));
}

TEST_F(DrawingTest, ADarkSkyDimsWhatIsLitButNotWhatGlows) {
    Material& lit = *AddSquare({0, 0, 1}, 0.1f, {1, 0, 0}).OwnMaterial();
    lit.shader = Material::kLit;
    lit.colors[Material::kEmissionColor] = {0, 0.5f, 0};
    const Vec3 byDay = Take().Of(kForward);
    // The emission colour is set already, but has no effect until its keyword is enabled.
    EXPECT_EQ(byDay.y, 0) << "without the keyword";

    // Loading adds to the scene: the camera and the lit square from before are still drawn.
    LoadScene(R"([{"name": "Sky", "components": [{"type": "Sky", "material": {"floats": {"_Exposure": 0}}}]}])");
    lit.EnableKeyword(Material::kEmissionKeyword);
    const Picture night = Take();
    EXPECT_THAT(night.At({0, 0}), Shows({}));
    EXPECT_LT(night.Of(kForward).x, byDay.x - 0.1f);
    // Full 0.5 of green, since emission does not depend on the sky's light.
    EXPECT_NEAR(night.Of(kForward).y, 0.5f, 0.01f);
}

using PictureStepTest = ProgramTest;

TEST_F(PictureStepTest, WritesTheViewBelowTheDataFolderWithoutADisplay) {
    // The disabled camera comes first and faces away, so choosing it would miss the mark. With 90
    // degrees, 0.5 at distance 1 is 0.5 * 360 = 180 pixels from the middle.
    const Outcome outcome = PlayScene(R"([
      {"name": "Off", "rotation": [0, 180, 0], "components": [{"type": "Camera", "enabled": false}]},
      {"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 90}]},
      {"name": "Mark", "position": [0.5, 0.5, 1], "components": [{"type": "Image", "color": [1, 0, 0]}]}])",
                                      "picture new/folder/view.png");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const Picture picture(data.Read("new/folder/view.png"));
    EXPECT_TRUE(picture.Size() == glm::ivec2(1280, 720));
    EXPECT_THAT(picture.At({640 + 180, 360 - 180}), Shows(kRed));
}

TEST_F(PictureStepTest, WritesNoPictureThroughALinkOutOfTheDataFolderNorIntoOneThatIsNotUsed) {
    const TempFolder outside;
    std::filesystem::create_directory_symlink(outside.Path(), data.PathOf("out"));
    const Outcome throughLink = PlayScene("[]", "picture out/view.png");
    EXPECT_EQ(throughLink.status, 1);
    EXPECT_THAT(throughLink.output, HasSubstr("out/view.png: not a place inside the data folder"));
    // The message alone is not enough: nothing may have been written on the other side of the
    // link.
    EXPECT_THAT(outside.Files(), IsEmpty());

    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    // Removes the link itself, not the folder it points to, so that the data folder is empty for
    // the last check.
    std::filesystem::remove(data.PathOf("out"));
    ASSERT_EQ(chown(data.Path().c_str(), 65534, 65534), 0);
    const Outcome refused = PlayScene("[]", "picture view.png");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("[error] The data folder is not used: " + data.Path()));
    EXPECT_THAT(data.Files(), IsEmpty());
}

} // namespace
} // namespace Tests
