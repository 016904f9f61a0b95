/*
 * Measures what a frame of the guided lesson costs while the marker draws, alone and with an
 * upload hanging. Tracing plays the lesson up to the first ring and then moves the right hand
 * round it, one step of the world for each frame. StallingUploads points the lesson's records
 * client at a loopback peer that accepts and stays silent, so a request lasts until its timeout.
 * MeasureLesson alternates the two and compares their slow frames. Checks along the way throw when
 * the marker has stopped painting or an upload did not stall, since the figures would then mean
 * nothing.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"
#include "Benchmarks/Play.h"
#include "Benchmarks/Report.h"
#include "Engine/Input/XRDevice.h"
#include "Player/Script/Steps.h"
#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Tests/Support/LoopbackListener.h"

namespace Benchmarks {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = Player::Stage::kFrame;
constexpr double kFrameNanoseconds = 1e9 / 90;
constexpr int kStallSeconds = 5;
// 450 frames, the length of one timeout at full pace.
constexpr int kStallFrames = kStallSeconds * 90;
constexpr int kStallTurns = 4;

/// A peer on loopback that takes every connection and never says a word.
class SilentPeer {
public:
    SilentPeer() = default;
    ~SilentPeer() {
        // Held open until now: closing a connection earlier would end the request before its
        // timeout.
        for (const int connection : connections) close(connection);
    }

    // A copy would close the same descriptors a second time.
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    std::string Url() const { return listener.Url(); }

    /// Takes what has come; returns how many connections it holds.
    int Accept() {
        for (int connection = 0; (connection = listener.Accept()) >= 0;) connections.push_back(connection);
        return CountOf(connections);
    }

private:
    Tests::LoopbackListener listener{"the silent peer"};
    std::vector<int> connections;
};

/// The guided lesson with the marker in hand on the film, going round its first ring for as long as asked.
class Tracing {
public:
    Tracing() {
        lesson.Play(Lesson::Walkthrough("circle right"));
        SceneObject& film = Player::ObjectAt("Station/Bench/Film/Bottom Half");
        center = film.Position();
        surface = film.GetComponent<ORV::Module1::Drawing::DrawableSurface>();
    }

    /// Throws unless the marker has painted since the last call.
    void ExpectInk() {
        // The exchange stores the new count and hands back the old one, so equal counts mean no
        // stamp since the last call. The first call compares with 0.
        if (!surface || surface->PaintCount() == std::exchange(stamps, surface->PaintCount()))
            throw std::logic_error("the marker does not paint");
    }

    void Frame() {
        constexpr int kLapFrames = 180;
        constexpr float kRadius = 0.0254f;
        // A lap takes 180 frames, 2 seconds at 90 Hz. Frame 45 gives 0.25, a turn of -90 degrees.
        const float turn = static_cast<float>(++frame % kLapFrames) / kLapFrames;
        HandInput& hand = Use<XRDevice>().Hand(HandSide::Right);
        hand.Place({center + AngleAxis(-360 * turn, kUp) * kRight * kRadius, hand.pose.rotation});
        lesson.GetStage().GetWorld().Step(kFrame);
    }

    /// As a headset shows them, one each 90th of a second; in nanoseconds, each frame's own time.
    template <class Until>
    std::vector<double> PacedFrames(Until until) {
        std::vector<double> times;
        // Asked before each frame with the number timed so far, so it first sees 0, and a limit of
        // 450 gives exactly 450 frames.
        while (!until(CountOf(times))) {
            // Outside the timed span. It comes on top of the frame's own work, so frames run
            // somewhat slower than 90 a second.
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
            const Clock::time_point start = Clock::now();
            Frame();
            times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        }
        return times;
    }

    Lesson lesson;

private:
    Vec3 center;
    Ref<ORV::Module1::Drawing::DrawableSurface> surface;
    int stamps = 0;
    int frame = 0;
};

double Percentile99(std::vector<double> times) {
    if (times.empty()) throw std::logic_error("no frames were timed");
    // For 1800 times, 0.99 * 1799 is cut to rank 1781. The times are taken by value because
    // nth_element reorders them.
    const auto rank = static_cast<std::ptrdiff_t>(0.99 * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, times.begin() + rank);
    return times[rank];
}

/// Sends the lesson's uploads to a peer that never answers, and forgets each once it times out.
class StallingUploads {
public:
    // Finds a client that already exists, so the lesson must be playing by now. The settings are
    // changed in the client's own config and stay changed.
    explicit StallingUploads(Player::Stage& stage) : stage(stage), client(ORV::ORVDatabaseClient::Existing()) {
        if (!client || !client->config) throw std::runtime_error("the lesson has no records client");
        ORV::ORVDatabaseConfig& config = *client->config;
        config.apiBaseUrl = peer.Url();
        config.requestTimeoutSeconds = kStallSeconds;
        config.autoSubmitEnabled = true;
        config.queueFailedSubmissions = false;
        // Set by hand, as the silent peer could never answer a login.
        client->isAuthenticated = true;
    }

    /// The frames from an upload until it times out.
    std::vector<double> FramesOfOne(Tracing& tracing) {
        // Takes in earlier connections first, so that a higher count later can only come from a
        // connection made after this.
        const int connections = peer.Accept();
        client->SubmitTaskSequence({}, "2468");
        std::vector<double> frames = tracing.PacedFrames([&](int count) {
            if (count == 3 * kStallFrames) throw std::runtime_error("the stalled upload never timed out");
            if (count == 0) return false;
            // Accept runs at each check after the first, taking the connection as it arrives. By
            // frame 225, half the timeout, it must have come.
            if (peer.Accept() == connections && count > kStallFrames / 2)
                throw std::runtime_error("the upload never reached the peer");
            return stage.TakeLogLine("Task sequence submission failed");
        });
        // Fewer than 360 frames is too short for a stall; the margin below 450 allows for the
        // slower pace.
        if (CountOf(frames) < kStallFrames * 4 / 5) throw std::runtime_error("the upload failed before its timeout");
        return frames;
    }

private:
    SilentPeer peer;
    Player::Stage& stage;
    Ref<ORV::ORVDatabaseClient> client;
};

void Append(std::vector<double>& to, const std::vector<double>& more) { to.insert(to.end(), more.begin(), more.end()); }

} // namespace

void MeasureLesson(Report& report) {
    Tracing tracing;
    // Takes the count as it stands, so that the next call speaks for the timed frames alone.
    tracing.ExpectInk();
    const double frame = Nanoseconds([&] { tracing.Frame(); });
    tracing.ExpectInk();
    // A 90 Hz frame lasts about 11.1 ms, so the aim of 1% is some 111 microseconds.
    report.Aim("Lesson frame while tracing / a 90 Hz frame", 100 * frame / kFrameNanoseconds, 1, "%");

    // In turns, so that both see the machine as busy as it is.
    World& world = tracing.lesson.GetStage().GetWorld();
    // Made only after the plain frame has been measured, since it alters the lesson's client.
    StallingUploads uploads(tracing.lesson.GetStage());
    double calmFrame = 0;
    report.TimedAtMost(
        "99th-percentile lesson frame with an upload stalled / with none in flight",
        [&] {
            std::vector<double> calm;
            std::vector<double> stalled;
            for (int turn = 0; turn < kStallTurns; ++turn) {
                // A request left over from the last turn would slow the calm frames and flatter
                // the ratio.
                if (world.IsWaitingOnOutside()) throw std::logic_error("a request is in flight between the uploads");
                Append(calm, tracing.PacedFrames([](int count) { return count == kStallFrames; }));
                Append(stalled, uploads.FramesOfOne(tracing));
            }
            tracing.ExpectInk();
            // Kept outside the lambda for the note below, which turns nanoseconds into
            // microseconds.
            calmFrame = Percentile99(calm);
            return Percentile99(stalled) / calmFrame;
        },
        1.5);
    report.Note("99th-percentile lesson frame with none in flight", calmFrame / 1000, " us");
}

} // namespace Benchmarks
