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

/// A world of `count` components of one kind, past their first frames.
template <class T>
class Crowd {
public:
    explicit Crowd(int count) {
        for (int i = 0; i < count; ++i) world.scenes.Active().Top().NewChild("").AddComponent<T>();
        Frames();
    }

    void Step() { world.Step(kFrame); }
    double FrameNanoseconds() {
        return Nanoseconds([&] { Step(); });
    }
    double FrameAllocations() {
        return Allocations([&] { Frames(); });
    }

private:
    void Frames() {
        for (int i = 0; i < 10; ++i) Step();
    }

    World world{Player::AllTypes(), {}};
};

/// The yardstick: as many plain virtual calls, on objects made one after another.
class PlainLoop {
public:
    PlainLoop() : tickers(kMany) { std::ranges::generate(tickers, std::make_unique<PlainTicker>); }

    void Run() {
        for (const auto& ticker : tickers) ticker->Tick();
    }

private:
    std::vector<std::unique_ptr<PlainTicker>> tickers;
};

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
    PlainLoop plain;
    Crowd<Ticker> busy(kMany);
    report.TimedAtMost(
        "Frame with 10,000 idle components and sleeping routines / with 100",
        [] {
            const double few = Crowd<Sleeper>(100).FrameNanoseconds();
            return Crowd<Sleeper>(kMany).FrameNanoseconds() / few;
        },
        2);
    // In turns, so that both see the same machine: one lucky measure of either would swing the ratio.
    report.TimedAtMost(
        "Updating 10,000 components / 10,000 plain virtual calls",
        [&] { return RatioInTurns([&] { busy.Step(); }, [&] { plain.Run(); }); }, 3);
    report.AtMost("Allocations in those frames", Crowd<Sleeper>(kMany).FrameAllocations() + busy.FrameAllocations(), 0,
                  "");
    report.AtMost("Allocations in raising an event", AllocationsOfARaise(), 0, "");
}

} // namespace Benchmarks
