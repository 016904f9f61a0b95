/*
 * Runs programs to their end through the shell and gathers their output and exit status. The
 * fixture's methods build on one another: PlayScene writes a project for Play, which adds the
 * options of a headless run for Orv, which sets the environment and calls RunProgram.
 */
#include "Tests/Support/Program.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "Engine/Core/Text.h"

namespace Tests {

std::vector<std::string> Outcome::Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : Engine::Split(output, '\n')) {
        if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

std::string ProgramPath(std::string_view name) {
    // The link leads to the running test program, so the name is sought in the same folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

int ExitStatusOf(int waitStatus) {
    // An exit with 3 gives 3, and a death by signal 9 gives 137.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

Outcome RunProgram(const std::vector<std::string>& command) {
    std::string line = "exec";
    // Quotes keep the shell from expanding a word. One inside it closes the quotes, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const std::string& word : command) line += " '" + Engine::ReplaceAll(word, "'", "'\\''") + "'";

    Outcome outcome;
    std::FILE* pipe = popen((line + " 2>&1 </dev/null").c_str(), "r");
    if (!pipe) return outcome;
    // The letter is an int so that EOF stays distinct from the byte 255.
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    outcome.status = ExitStatusOf(pclose(pipe));
    return outcome;
}

Outcome ProgramTest::Orv(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"env", "XDG_STATE_HOME=" + home.Path(), "XDG_DATA_HOME=" + home.PathOf("data"),
                                     ProgramPath("orv")};
    // The variables go before the program's path, since env takes the first word without "=" as
    // the command. Coming after the two folders, they can override those.
    command.insert(command.end() - 1, environment.begin(), environment.end());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

Outcome ProgramTest::Play(const std::string& folder, std::string_view script,
                          const std::vector<std::string>& options) const {
    std::vector<std::string> arguments{"play", "--headless", "--seed",    "1",        "--content",
                                       folder, "--data",     data.Path(), "--script", home.Write("steps.txt", script)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Orv(arguments);
}

Outcome ProgramTest::PlayScene(std::string_view objects, std::string_view script,
                               const std::vector<std::string>& options) const {
    content.Write("project.json", R"({"name": "Test", "version": "1.2.3", "scenes": ["Test.scene.json"]})");
    content.Write("Test.scene.json", "{\"objects\": " + std::string(objects) + "}");
    return Play(content.Path(), script, options);
}

} // namespace Tests
