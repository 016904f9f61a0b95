/*
 * Runs the records service as a child process and observes it from outside, through its output
 * file and the records in its folder. Start forks it and polls the output for the port it
 * announces, and Stop ends it. The folder and the port outlast a stop, so a later Start meets the
 * same data at the same address.
 */
#include "Tests/Support/RecordsService.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Services/Http.h"
#include "Engine/Types/Records.h"
#include "Tests/Support/Program.h"

namespace Tests {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kOutput = "output.txt";
constexpr std::string_view kAddress = "https://127.0.0.1:";

} // namespace

void RecordsService::Start() {
    const std::string program = ProgramPath("orv-records");
    // Emptied before the fork, so that the loop below cannot find the line of an earlier run.
    const std::string outputFile = folder.Write(kOutput, "");
    const std::string wantedPort = ToText(port);
    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // Not even a test that crashes leaves it behind.
        // Both streams share this one opening and its file position, so neither overwrites the
        // other.
        const int output = open(outputFile.c_str(), O_WRONLY | O_CLOEXEC);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // Outside the project, where it finds the shipped configuration through its own place.
        if (chdir(folder.Path().c_str()) != 0) _exit(126);
        execl(program.c_str(), "orv-records", "--data", folder.Path().c_str(), "--port", wantedPort.c_str(), nullptr);
        _exit(127);
    }

    // waitpid gives 0 while the child runs. A failed fork or an early exit leaves the loop, and
    // process then returns to 0 so that Stop has nothing to signal.
    for (; process > 0 && waitpid(process, nullptr, WNOHANG) == 0; std::this_thread::sleep_for(2ms)) {
        const Outcome soFar{.output = folder.Read(kOutput)};
        const auto ports = soFar.Lines(Format("Listening on {0}", kAddress));
        if (!ports.empty()) return void(port = std::stoi(ports.front()));
    }
    process = 0;
    throw std::runtime_error("the records service did not start: " + folder.Read(kOutput));
}

int RecordsService::Stop() {
    if (process == 0) return 0;
    int status = 0;
    kill(process, SIGTERM);
    waitpid(std::exchange(process, 0), &status, 0);
    return ExitStatusOf(status);
}

std::shared_ptr<ORV::ORVDatabaseConfig> RecordsService::Config() const {
    auto config =
        std::make_shared<ORV::ORVDatabaseConfig>(FromJson<ORV::ORVDatabaseConfig>(Disk::Read(kShippedConfig)));
    config->apiBaseUrl = Format("{0}{1}", kAddress, port);
    return config;
}

std::vector<std::string> RecordsService::Uploads(const std::string& pin) const {
    std::vector<std::string> bodies;
    // The closing slash keeps the PIN 12 from matching the folder of 123.
    for (const std::string& file : folder.Files("records/pin-" + PercentEncode(pin) + "/")) {
        if (file.ends_with(".json")) bodies.push_back(folder.Read(file));
    }
    return bodies;
}

std::vector<std::string> RecordsService::Requests() const {
    std::vector<std::string> lines = Split(Trim(folder.Read(kOutput)), '\n');
    // The first line is taken for the announcement that Start waited for, so a Start must have
    // succeeded before this.
    lines.erase(lines.begin());
    return lines;
}

std::string AssetText(const ORV::ORVDatabaseConfig& config) {
    // The substr drops the opening brace, as the type brings its own: {"a":1} becomes {"type":
    // "ORVDatabaseConfig","a":1}.
    return R"({"type": "ORVDatabaseConfig",)" + ToJson(config).substr(1);
}

} // namespace Tests
