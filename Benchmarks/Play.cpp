/*
 * Prepares a private copy of the shipped content, opens its first scene on a stage and runs
 * scripts there. Standard output is redirected at the level of the file descriptor, so it catches
 * both C and C++ printing. The `Assets` paths are relative, so the working directory must be the
 * one that holds that folder.
 */
#include "Benchmarks/Play.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Player/Script/Script.h"

namespace Benchmarks {

using namespace Engine;
namespace fs = std::filesystem;

Quiet::Quiet() {
    // Text already buffered has to leave before the descriptor changes, or it would vanish into
    // `/dev/null`.
    std::cout.flush();
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
}

Quiet::~Quiet() {
    // Text printed in the meantime is flushed while output still leads nowhere; left in the
    // buffers, it would appear on the restored output.
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

Lesson::Lesson() {
    const std::string content = scratch.PathOf("content");
    fs::copy("Assets", content, fs::copy_options::recursive);
    const std::string service = content + "/Service.asset.json";
    const std::string settings = Disk::Read(service);
    const std::string type = R"("type": "ORVDatabaseConfig",)";
    // Without this check a changed file would pass through `ReplaceAll` untouched, and uploads
    // would stay on unnoticed.
    if (settings.find(type) == std::string::npos)
        throw std::runtime_error("the service settings have changed their form");
    Disk::Write(service, ReplaceAll(settings, type, type + R"( "autoSubmitEnabled": false,)"));

    stage = std::make_unique<Player::Stage>(WorldSettings{.contentFolder = content,
                                                          .dataFolder = scratch.PathOf("data"),
                                                          .stateFolder = scratch.PathOf("state"),
                                                          .seed = 1,
                                                          .startTime = DateTime::SystemNow()});
    World& world = stage->GetWorld();
    if (!world.content.Check().empty()) throw std::runtime_error("the shipped content does not load");
    stage->KeepLog();
    world.scenes.LoadNow(0, LoadMode::Replacing);
    stage->RunFrame();
}

// Quits the world while all members still exist. They then go in reverse order: the stage first,
// then the silence, and the folder last.
Lesson::~Lesson() { stage->GetWorld().Quit(); }

// Every call runs on the same stage, so its steps begin where the previous call's ended.
void Lesson::Play(const std::string& steps) {
    const std::string file = scratch.PathOf(Format("steps-{0}.script", ++scripts));
    Disk::Write(file, steps);
    Problems problems;
    const Player::Script script = Player::Script::Load(file, problems);
    if (!problems.empty()) throw std::runtime_error(problems.front());
    if (script.Run(*stage) != Player::ExitStatus::Success) throw std::runtime_error("a step of the lesson failed");
}

std::string Lesson::Walkthrough(const std::string& through) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator("Assets/Walkthrough")) {
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    }
    // A directory is listed in no particular order, while the scripts have to be joined in the
    // order of their names.
    std::ranges::sort(files);

    std::string steps;
    for (const fs::path& file : files) {
        for (const std::string& line : Split(Disk::Read(file.string()), '\n')) {
            if (line.starts_with("picture ")) continue;
            steps += line + "\n";
            // Tested after the line is added, so the matching step is part of the result.
            if (!through.empty() && line.find(through) != std::string::npos) return steps;
        }
    }
    if (!through.empty()) throw std::runtime_error("the walkthrough has no step with " + through);
    return steps;
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The second number counts resident pages: 25,600 pages of 4,096 bytes make 100 MB. If the
        // file cannot be read, the result is 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace Benchmarks
