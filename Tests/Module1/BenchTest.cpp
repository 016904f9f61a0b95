/*
 * Plays the repair from a script of hand motions and checks the result in two ways. The first test
 * runs it through Play and reads the printed answers and log lines. The second runs the same
 * script on a stage inside the test, so that LinesOn can read the ink back out of the film's
 * textures.
 */
#include "Tests/Module1/BenchTest.h"

#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"
#include "Assets/_Module1/Scripts/Drawing/InkColor.h"
#include "Engine/Core/Disk.h"
#include "Player/Script/Script.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace ORV::Module1::Drawing;

const std::string kScript = "Tests/Module1/Bench.script";

/// The radii of the middles of the lines of `ink` that cross a half of the film, from its centre outwards, and
/// their widths. In millimetres.
std::pair<std::vector<float>, std::vector<float>> LinesOn(const std::string& half, InkColor ink) {
    constexpr float kPixel = 150.0f / 1024;
    const Texture& texture = *Player::ObjectAt(half).GetComponent<DrawableSurface>()->GetTexture();
    std::vector<float> radii;
    std::vector<float> widths;
    for (int distance = 0, run = 0; distance < 512; ++distance) {
        // Counts pixels of exactly this ink, so a blended pixel ends a line just as bare film
        // does. A line that still runs at the film's edge is not reported.
        if (texture.GetPixel(512, 512 + distance) == Pixel::From(InkColorExtensions::ToColor(ink))) {
            ++run;
        } else if (const auto width = static_cast<float>(std::exchange(run, 0)); width > 0) {
            // A line over pixels 163 to 183 ends at distance 184 with a width of 21: its middle is
            // 173.5 pixels out, or 25.4 mm, and it is 3.1 mm wide.
            radii.push_back((static_cast<float>(distance) - width / 2) * kPixel);
            widths.push_back(width * kPixel);
        }
    }
    return {radii, widths};
}

TEST_F(BenchTest, AStudentCompletesTheRepairByHandMotionAlone) {
    const Outcome outcome = Play(content.Path(), Disk::Read(kScript));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.Lines("= "), ElementsAre("false", "true", "true", "-1", "true", "true", "false", "true"));
    EXPECT_THAT(outcome.Lines("[error] "), IsEmpty());
    EXPECT_THAT(outcome.Lines("[warning] "), IsEmpty());
    EXPECT_THAT(outcome.output, HasSubstr("Sequence complete"));
}

TEST_F(BenchTest, TheInkLiesWhereTheTipWentAndIsAsWideAsItWasPressed) {
    Player::Stage stage({.contentFolder = content.Path(), .dataFolder = data.Path(), .stateFolder = home.Path()});
    Problems problems = stage.GetWorld().content.Check();
    stage.KeepLog();
    stage.GetWorld().scenes.LoadNow(0, LoadMode::Replacing);
    stage.RunFrame();
    ASSERT_EQ(Player::Script::Load(kScript, problems).Run(stage), Player::ExitStatus::Success);

    // The tolerance of 0.45 mm is about three pixels of 0.146 mm.
    const auto near = [](std::vector<float> millimetres) { return Pointwise(FloatNear(0.45f), millimetres); };
    const auto rings = near({25.4f, 38.1f, 50.8f, 63.5f});
    EXPECT_THAT(LinesOn("Bench/Film/Bottom Half", InkColor::Black), Pair(rings, near({3, 3, 3, 3})));
    EXPECT_THAT(LinesOn("Bench/Film/PlasticFilm_TopHalf/Outer Face", InkColor::Silver),
                Pair(rings, near({1, 2.3f, 3.9f, 6})));
    EXPECT_LT(Distance(Player::ObjectAt("Bench/Marker").Position(), {0.23f, 0.908f, -0.04f}), 1e-4f);
}

} // namespace
} // namespace Tests
