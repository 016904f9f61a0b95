#include "Benchmarks/Report.h"
#include "Engine/Scene/World.h"
#include "Player/Commands.h"

namespace Benchmarks {

// Not in the unnamed namespace, so that the compiler cannot tell that there is only one kind and skip the
// virtual call that is the yardstick.
struct PlainTicker {
    virtual ~PlainTicker() = default;
    [[gnu::noinline]] virtual void Tick() { ++ticks; }

    int ticks = 0;
};

namespace {

using namespace Engine;

constexpr int kMany = 10'000;
constexpr float kFrame = 1.0f / 90;

struct Sleeper final : Component {
    void OnStart() override { StartRoutine(Sleep()); }
    Routine Sleep() { co_await Seconds(1e9f); }
};

struct Ticker final : Component {
    void OnUpdate() override { ++ticks; }

    int ticks = 0;
};

struct FrameCost {
    double nanoseconds;
    double allocations;
};

template <class T>
FrameCost FrameWith(int count) {
    World world(Player::AllTypes(), {});
    for (int i = 0; i < count; ++i) world.scenes.Active().Top().NewChild("").AddComponent<T>();
    const auto frames = [&] {
        for (int i = 0; i < 10; ++i) world.Step(kFrame);
    };
    frames();
    return {Nanoseconds([&] { world.Step(kFrame); }), Allocations(frames)};
}

double PlainLoop() {
    std::vector<std::unique_ptr<PlainTicker>> tickers(kMany);
    std::ranges::generate(tickers, std::make_unique<PlainTicker>);
    return Nanoseconds([&] {
        for (const auto& ticker : tickers) ticker->Tick();
    });
}

double AllocationsOfARaise() {
    Referable owner;
    Event<int> event;
    int sum = 0;
    for (int i = 0; i < 3; ++i) event.Add(&owner, [&](int value) { sum += value; });
    return Allocations([&] { event.Raise(1); });
}

} // namespace

void MeasureEngine(Report& report) {
    // First, while the heap is fresh: scattered over the holes that others left, it would measure the cache.
    const double plain = PlainLoop();
    const FrameCost busy = FrameWith<Ticker>(kMany);
    const FrameCost few = FrameWith<Sleeper>(100);
    const FrameCost many = FrameWith<Sleeper>(kMany);
    report.AtMost("Frame with 10,000 idle components and sleeping routines / with 100",
                  many.nanoseconds / few.nanoseconds, 2);
    report.AtMost("Updating 10,000 components / 10,000 plain virtual calls", busy.nanoseconds / plain, 3);
    report.AtMost("Allocations in those frames", many.allocations + busy.allocations, 0, "");
    report.AtMost("Allocations in raising an event", AllocationsOfARaise(), 0, "");
}

} // namespace Benchmarks
