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

/// Each measure paints films and a texture of its own, made while the earlier ones still stand. Where a film's
/// pixels and brush happen to lie in memory can slow every stamp on it for as long as it lives, so measuring the
/// same film again would only repeat a slow measure.
void MeasureStamps(Report& report) {
    World world(Player::AllTypes(), {});
    std::vector<std::unique_ptr<Texture>> plains;
    report.TimedAtMost(
        "Opaque stamp / a plain fill of its 21 x 21 block",
        [&] {
            Texture& plain = *plains.emplace_back(std::make_unique<Texture>(1024, 1024, Color{}));
            return RatioInTurns(StampOn(NewFilm(1024)), PlainFill(plain));
        },
        1.5);
    report.TimedAtMost(
        "Stamp on a 4096 texture / on a 1024 one",
        [&] { return RatioInTurns(StampOn(NewFilm(4096)), StampOn(NewFilm(1024))); }, 1.5);
}

/// How many pixels differ from `before` outside `rect`: a change that the upload would not show.
int ChangedOutside(std::span<const Pixel> before, const Texture& texture, PixelRect rect) {
    int changed = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * texture.Width() + x;
            const bool inside = x >= rect.left && x < rect.right && y >= rect.bottom && y < rect.top;
            if (!inside && before[at] != texture.Pixels()[at]) ++changed;
        }
    }
    return changed;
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
    int missed = 0;
    std::vector<Pixel> before(texture.Pixels().begin(), texture.Pixels().end());
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const auto frame = static_cast<float>(Time::Frame());
            tip.SetPosition(AngleAxis(3 * frame, kUp) * kRight * radius);
            pen.SetBrushRadius(0.0005f + 0.00002f * frame);
            texture.TakeUploaded();
            std::ranges::copy(texture.Pixels(), before.begin());
            world.Step(kFrame);
            const PixelRect rect = texture.TakeUploaded();
            largestUpload = std::max<double>(largestUpload, (rect.right - rect.left) * (rect.top - rect.bottom));
            missed += ChangedOutside(before, texture, rect);
        }
    };
    draw(10);
    const int uploadsBefore = texture.UploadCount();
    report.AtMost("Allocations in the frames of a painting pen", Allocations([&] { draw(kFrames); }), 0, "");
    report.AtMost("Uploads in each of them", (texture.UploadCount() - uploadsBefore) / double{kFrames}, 1, "");
    report.AtMost("Largest upload / the texture", 100 * largestUpload / CountOf(texture.Pixels()), 1, "%");
    report.AtMost("Pixels changed outside their frame's upload", missed, 0, "");
}

} // namespace

void MeasureInk(Report& report) {
    MeasureStamps(report);
    MeasurePen(report);
}

} // namespace Benchmarks
