#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "Engine/Core/Disk.h"
#include "Engine/Services/Http.h"
#include "Player/Commands.h"
#include "Player/Script/Script.h"
#include "Player/Stage.h"

namespace Player {
namespace {

using namespace Engine;

volatile std::sig_atomic_t interrupted = 0;

/// The application's folder below an XDG base folder, or below that variable's default.
std::string UserFolder(const char* variable, const std::string& belowHome) {
    const char* base = std::getenv(variable);
    if (base && *base == '/') return std::string(base) + "/orv";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + belowHome + "/orv";
}

WorldSettings SettingsFor(const PlayOptions& options) {
    return {.contentFolder = options.content,
            .dataFolder = options.data.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : options.data,
            .stateFolder = UserFolder("XDG_STATE_HOME", ".local/state"),
            .caFile = options.caFile,
            .seed = options.seed.value_or(RandomSource::FreshSeed()),
            .startTime = options.headless ? std::optional(DateTime::SystemNow()) : std::nullopt};
}

/// A window takes these signals itself, as a request to close.
void CatchInterruptions() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
}

/// Certificates that cannot be used would fail every request to the service, and say so only in the log.
void CheckCaFile(const std::string& file, Problems& problems) {
    if (file.empty()) return;
    if (const std::string problem = CertificatesProblem(file); !problem.empty())
        problems.push_back(Format("The certificates to trust (--ca-file) cannot be used: {0}", problem));
}

/// A copy of the data folder must give no key away, so the key's folder lies apart from it.
void CheckDataFolder(const WorldSettings& settings, Problems& problems) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path data = fs::weakly_canonical(fs::absolute(settings.dataFolder), error);
    const fs::path keys = fs::weakly_canonical(fs::absolute(settings.stateFolder), error);
    const fs::path relative = keys.lexically_relative(data);
    if (!relative.empty() && *relative.begin() != "..")
        problems.push_back(Format("The data folder {0} holds the key's folder {1}, so a copy of it would give the key "
                                  "away: give --data a folder apart from it",
                                  settings.dataFolder, settings.stateFolder));
}

/// Each run saves the PIN map and the preferences whole, as it has them, so a second run on the same data
/// folder would undo what the first one stored. A folder that is not to be used is left for the first save
/// to report, and one that is not there yet is made here, so that a run that starts at the same time finds it.
std::unique_ptr<Disk::FolderClaim> ClaimDataFolder(const std::string& folder, Problems& problems) {
    try {
        // Examined without being changed: the data folder's own first use warns of what it closes.
        struct stat found {};
        if (!Disk::ExposingFolder(folder).empty()) return nullptr;
        if (stat(folder.c_str(), &found) == 0 && found.st_uid != geteuid()) return nullptr;
        Disk::CreateFolder(folder);
        auto claim = std::make_unique<Disk::FolderClaim>(folder);
        if (!claim->IsHeld())
            problems.push_back(Format("The data folder {0} is in use by another run of orv play; give this one "
                                      "another with --data",
                                      folder));
        return claim;
    } catch (const FileError&) {
        return nullptr;
    }
}

ExitStatus RunUntilEnded(Stage& stage, bool headless) {
    if (headless) CatchInterruptions();
    while (interrupted == 0 && stage.IsOpen()) stage.RunFrame();
    return ExitStatus::Success;
}

} // namespace

ExitStatus Play(const PlayOptions& options) {
    Stage stage(SettingsFor(options));
    World& world = stage.GetWorld();
    Problems problems = world.content.Check();
    CheckCaFile(options.caFile, problems);
    CheckDataFolder(world.settings, problems);
    const std::unique_ptr<Disk::FolderClaim> claim = ClaimDataFolder(world.settings.dataFolder, problems);
    const bool isLive = options.script == "-";
    const std::optional<Script> script =
        options.script.empty() || isLive ? std::nullopt : std::optional(Script::Load(options.script, problems));
    if (!problems.empty()) return Refuse(problems);

    if (!options.headless) stage.OpenWindow();
    if (script || isLive) stage.KeepLog();
    world.scenes.LoadNow(0, LoadMode::Replacing);
    stage.RunFrame();

    const ExitStatus status = script   ? script->Run(stage)
                              : isLive ? Script::RunFromInput(stage, !options.headless)
                                       : RunUntilEnded(stage, options.headless);
    world.Quit();
    return status;
}

} // namespace Player
