#include <csignal>
#include <cstdlib>
#include <iostream>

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

void RunUntilInterrupted(Stage& stage) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    while (interrupted == 0) stage.RunFrame();
}

} // namespace

ExitStatus Play(const PlayOptions& options) {
    Stage stage(SettingsFor(options));
    World& world = stage.GetWorld();
    Problems problems = world.content.Check();
    const std::optional<Script> script =
        options.script.empty() ? std::nullopt : std::optional(Script::Load(options.script, problems));
    if (!problems.empty()) return Refuse(problems);

    if (script) stage.KeepLog();
    world.scenes.LoadNow(0, LoadMode::Replacing);
    stage.RunFrame();

    ExitStatus status = ExitStatus::Success;
    if (script) status = script->Run(stage);
    else RunUntilInterrupted(stage);
    world.Quit();
    return status;
}

} // namespace Player
