#include <benchmark/benchmark.h>

#include "Assets/_Module1/Scripts/Affordances/CircleAffordance.h"
#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Benchmarks/Report.h"
#include "Engine/Physics/MeshCollider.h"
#include "Player/Commands.h"

namespace Benchmarks {
namespace {

using namespace Engine;
using namespace ORV::Module1::Drawing;

constexpr float kFrame = 1.0f / 90;
constexpr float kFilmSide = 0.15f;
constexpr Color kInk = InkColorExtensions::ToColor(InkColor::Black);

SceneObject& NewObject() { return Scenes().Active().Top().NewChild(""); }

DrawableSurface& NewFilm(int resolution) {
    SceneObject& film = NewObject();
    film.SetLocalScale({kFilmSide, 1, kFilmSide});
    film.AddComponent<MeshRenderer>().mesh = Mesh::Of(Mesh::Shape::Quad);
    film.AddComponent<MeshCollider>().mesh = Mesh::Of(Mesh::Shape::Quad);
    return film.AddComponent<DrawableSurface>([&](DrawableSurface& it) { it.textureResolution = resolution; });
}

/// Ten pixels in radius, which at 1024 is the default brush.
std::function<void()> StampOn(DrawableSurface& film) {
    const float radius = 0.0015f * 1024 / static_cast<float>(film.textureResolution);
    return [&film, radius] { film.PaintAtUv({0.5f, 0.5f}, kInk, radius); };
}

std::function<void()> PlainFill(Texture& texture) {
    return [&texture, ink = Pixel::From(kInk)] {
        int side = 21;
        benchmark::DoNotOptimize(side); // A brush's size is not known to the compiler either.
        for (int y = 0; y < side; ++y) std::ranges::fill(texture.Row(502 + y).subspan(502, side), ink);
        benchmark::ClobberMemory();
    };
}

void MeasureStamps(Report& report) {
    World world(Player::AllTypes(), {});
    DrawableSurface& usual = NewFilm(1024);
    DrawableSurface& large = NewFilm(4096);
    Texture plain(1024, 1024, {});
    const std::vector<double> nanoseconds = NanosecondsInTurns({StampOn(usual), StampOn(large), PlainFill(plain)});
    report.AtMost("Opaque stamp / a plain fill of its 21 x 21 block", nanoseconds[0] / nanoseconds[2], 1.5);
    report.AtMost("Stamp on a 4096 texture / on a 1024 one", nanoseconds[1] / nanoseconds[0], 1.5);
}

/// A pen goes along a ring with changing pressure, for the frames between two of its log lines.
void MeasurePen(Report& report) {
    constexpr int kFrames = 60;
    World world(Player::AllTypes(), {});
    Texture& texture = *NewFilm(1024).GetTexture();
    const float radius = NewObject().AddComponent<ORV::Module1::Affordances::CircleAffordance>().radiusMeters;
    SceneObject& tip = NewObject();
    auto& pen = tip.AddComponent<SharpiePen>([&](SharpiePen& it) { it.tipTransform = &tip; });

    double largestUpload = 0;
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const auto frame = static_cast<float>(Time::Frame());
            tip.SetPosition(AngleAxis(3 * frame, kUp) * kRight * radius);
            pen.SetBrushRadius(0.0005f + 0.00002f * frame);
            texture.TakeUploaded();
            world.Step(kFrame);
            const PixelRect rect = texture.TakeUploaded();
            largestUpload = std::max<double>(largestUpload, (rect.right - rect.left) * (rect.top - rect.bottom));
        }
    };
    draw(10);
    const int uploadsBefore = texture.UploadCount();
    report.AtMost("Allocations in the frames of a painting pen", Allocations([&] { draw(kFrames); }), 0, "");
    report.AtMost("Uploads in each of them", (texture.UploadCount() - uploadsBefore) / double{kFrames}, 1, "");
    report.AtMost("Largest upload / the texture", 100 * largestUpload / CountOf(texture.Pixels()), 1, "%");
}

} // namespace

void MeasureInk(Report& report) {
    MeasureStamps(report);
    MeasurePen(report);
}

} // namespace Benchmarks
