/*
 * Measures memory inside this process and in child processes. The first part plays two hundred
 * round trips in one lesson world and compares live counts and resident memory between early and
 * late trips. The other two write content into a scratch folder, run the player on it as a child
 * and read the child's peak when it is reaped. The walkthrough needs the records service up first,
 * because the port that it reports goes into the player's settings. A child that fails becomes an
 * exception, which ends the group but leaves the rows already reported.
 */
#include <fcntl.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "Benchmarks/Play.h"
#include "Benchmarks/Report.h"
#include "Engine/Core/Disk.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Text.h"

namespace Benchmarks {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// From the lobby into the guided lesson, a ring traced, and back by the results panel's button.
constexpr const char* kTrip = R"(wait 1.5
click Selector/Panel/Guided
click Selector/Panel/Start
until 10 Successfully transitioned
wait 1.5
move right Station/Bench/Marker 0.5
grab right
move right "Station/Bench/Film/Bottom Half" [0,0.05,0] 0.4
circle right "Station/Bench/Film/Bottom Half" 0.0254 2
release right
withdraw right
click Station/Results/Back
until 10 Successfully returned to lobby
)";

// The member initialisers do the counting, so declaring a `Census` takes one at that very point in
// the code.
struct Census {
    int objects = Referable::CountAlive();
    int listeners = Callback::CountAlive();
    int routines = World::Current().scheduler.Count();
};

void MeasureTrips(Report& report) {
    malloc_trim(0); // What the measurements before this one have freed is not its own.
    Lesson lesson;
    // Brings the fresh world to where a trip can begin; each trip ends back in the lobby, so the
    // next can follow without a reset.
    lesson.Play(Lesson::Walkthrough("Welcome,"));
    lesson.Play(kTrip);
    // Taken after one whole trip, so that what is made once on the first visit and then kept does
    // not count as gained.
    const Census first;
    for (int trip = 2; trip <= 20; ++trip) lesson.Play(kTrip);
    // Memory gets twenty trips to settle before its baseline, where the counts above get one. With
    // 80 MB here, the limit of 1.25 allows 100 MB after trip 200.
    const double early = ResidentMegabytes();
    for (int trip = 21; trip <= 200; ++trip) lesson.Play(kTrip);
    const Census last;
    const double late = ResidentMegabytes();

    report.AtMost("Live objects gained from the 1st trip to the lesson to the 200th", last.objects - first.objects, 0,
                  "");
    report.AtMost("Live listeners gained in those trips", last.listeners - first.listeners, 0, "");
    report.AtMost("Live routines gained in those trips", last.routines - first.routines, 0, "");
    report.AtMost("Resident memory after 200 trips / after 20", late / early, 1.25);
    report.Note("Resident memory after 200 trips", late, "MB");
}

std::string ProgramPath(const std::string& name) {
    // The link leads to the running executable; changing only the last part of its path finds a
    // program in the same folder, whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").replace_filename(name).string();
}

/// Runs a program of this build, with its output going to a file and its secrets kept in the scratch folder.
/// It dies with this process.
pid_t Start(const std::vector<std::string>& command, const Tests::TempFolder& scratch, const std::string& output) {
    const std::string program = ProgramPath(command.front());
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // `execv` wants pointers to non-const characters but does not write through them. They point
    // into `command`, which must stay unchanged until the call.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // `execv` finds the end of the list by this null pointer.
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // The setting survives `execv`, so it can be made here, before the program takes over.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("XDG_STATE_HOME", scratch.PathOf("state").c_str(), 1);
        // Only this first descriptor closes on `execv`. The copies that `dup2` makes do not
        // inherit the flag, so the program keeps its output and error streams.
        const int file = open(scratch.PathOf(output).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execv(program.c_str(), arguments.data());
        // Reached only when `execv` fails. `_exit` skips the exit handlers and the flushing of
        // buffers copied from the parent, which would print the parent's pending output twice.
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start " + command.front());
    return child;
}

/// The stand-in records service, on a port that the system picks; gives that port once it listens.
int StartService(const Tests::TempFolder& scratch, pid_t& service) {
    service = Start({"orv-records", "--config", scratch.PathOf("content/Service.asset.json"), "--data",
                     scratch.PathOf("service"), "--port", "0"},
                    scratch, "service.txt");
    const std::string output = scratch.PathOf("service.txt");
    const std::string listening = "Listening on https://127.0.0.1:";
    // `waitpid` gives 0 while the service still runs, so the loop ends early if it dies. Otherwise
    // 5,000 tries with 2 ms of sleep between them wait for at least ten seconds.
    for (int tries = 0; tries < 5000 && waitpid(service, nullptr, WNOHANG) == 0; ++tries) {
        const std::string said = fs::exists(output) ? Disk::Read(output) : "";
        // The line break shows that the whole port has been written. Without that test, a read in
        // the middle of a write could take 87 for 8743.
        if (const std::size_t at = said.find(listening); at != std::string::npos && said.find('\n', at) != said.npos)
            return std::stoi(said.substr(at + listening.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    throw std::runtime_error("the records service did not start");
}

/// The whole shipped walkthrough played headless by the real `orv`, as a student's road with a service.
double WalkthroughPeakMegabytes() {
    Tests::TempFolder scratch;
    const std::string content = scratch.PathOf("content");
    fs::copy("Assets", content, fs::copy_options::recursive);
    pid_t service = 0;
    const int port = StartService(scratch, service);
    const std::string settings = content + "/Service.asset.json";
    // The service has to be listening before this edit, since its port is not known until then.
    // The player is started afterwards and so reads the changed address.
    Disk::Write(settings,
                ReplaceAll(Disk::Read(settings), "https://127.0.0.1:8743", Format("https://127.0.0.1:{0}", port)));
    const std::string script = scratch.PathOf("walkthrough.script");
    Disk::Write(script, Lesson::Walkthrough());

    const pid_t player =
        Start({"orv", "play", "--headless", "--seed", "1", "--content", content, "--data", scratch.PathOf("data"),
               "--ca-file", scratch.PathOf("service/certificate.pem"), "--script", script},
              scratch, "play.txt");
    int status = 0;
    rusage usage{};
    // Reaps the player and fetches the resource usage of that one child; `getrusage` for children
    // would give the largest peak among all those reaped so far, the service included.
    wait4(player, &status, 0, &usage);
    // The service is stopped and reaped before the player's status is judged, so a failed
    // walkthrough does not leave it running.
    kill(service, SIGTERM);
    waitpid(service, nullptr, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the walkthrough failed: " + Disk::Read(scratch.PathOf("play.txt")));
    // Linux gives `ru_maxrss` in kilobytes: 102,400 becomes 100 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A pool of 1,000 rings of 4,096 segments each would make 4.1 million objects; the world holds at most a
/// million objects and a million components, and the player plays on to the end of its script.
double RingPoolPeakMegabytes() {
    Tests::TempFolder scratch;
    const std::string content = scratch.PathOf("content");
    Disk::Write(content + "/project.json", R"({"name": "Rings", "version": "1", "scenes": ["Main.scene.json"]})");
    Disk::Write(content + "/Ring.template.json",
                R"({"components": [{"type": "PoolObject"}, {"type": "Rigidbody", "useGravity": false},
                    {"type": "ORV.Module1.Affordances.CircleAffordance", "segmentCount": 4096}]})");
    Disk::Write(content + "/Main.scene.json", R"({"objects": [{"name": "Pool", "components": [
                    {"type": "ObjectPool", "prefab": "Ring.template.json", "poolSize": 1000}]}]})");
    const std::string script = scratch.PathOf("rings.script");
    Disk::Write(script, "wait 1\n");
    const pid_t player =
        Start({"orv", "play", "--headless", "--content", content, "--data", scratch.PathOf("data"), "--script", script},
              scratch, "play.txt");
    int status = 0;
    rusage usage{};
    wait4(player, &status, 0, &usage);
    // A peak counts only if the player ended by itself with status 0; one killed by a signal fails
    // the first test, and its output goes into the error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the ring pool did not play to the end: " + Disk::Read(scratch.PathOf("play.txt")));
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

void MeasureMemory(Report& report) {
    MeasureTrips(report);
    report.AtMost("Peak resident memory of the walkthrough, headless and without pictures", WalkthroughPeakMegabytes(),
                  100, "MB");
    report.AtMost("Peak resident memory of a pool of 1,000 rings of 4,096 segments, headless", RingPoolPeakMegabytes(),
                  600, "MB");
}

} // namespace Benchmarks
