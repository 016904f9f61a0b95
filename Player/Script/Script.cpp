/*
 * Turns lines of text into steps and runs them. A script file is read whole before anything runs,
 * so its mistakes are reported together; lines from standard input are read and run one at a time.
 * Both ways use ReadStep to parse and Run to execute, and Run stops at the first exception.
 */
#include "Player/Script/Script.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"

namespace Player {
namespace {

using namespace Engine;

const std::vector<StepKind>& StepKinds() {
    // Built once and never changed, so pointers that FindNamed gives into it stay valid.
    static const std::vector<StepKind> all = [] {
        std::vector<StepKind> kinds;
        for (const auto family : {EditorSteps, InterfaceSteps, HandSteps})
            std::ranges::copy(family(), std::back_inserter(kinds));
        return kinds;
    }();
    return all;
}

/// Empty for a line without a step.
Action ReadStep(const std::string& line) {
    if (!IsValidUtf8(line)) throw StepError("the line is not valid UTF-8");
    Words words(line);
    if (words.AtEnd()) return {};
    const std::string name = words.Text("the step");
    const StepKind* kind = FindNamed(StepKinds(), name);
    if (!kind) throw StepError(Format("unknown step '{0}'{1}", name, DidYouMean(name, NamesOf(StepKinds()))));
    Action action = kind->read(words);
    // The reader takes the words it needs, and leftovers are an error: grab left now gives "too
    // many words for: grab left|right".
    if (!words.AtEnd()) throw StepError(Format("too many words for: {0} {1}", kind->name, kind->arguments));
    return action;
}

/// Nothing once the input has ended or the window is closed.
std::optional<std::string> NextInputLine(Stage& stage, bool realTime) {
    std::string line;
    for (char letter = 0; letter != '\n'; line += letter) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        while (realTime && stage.IsOpen() && poll(&input, 1, 0) <= 0) stage.RunFrame();
        if (!stage.IsOpen()) return std::nullopt;
        // Read byte by byte without a buffer, because poll cannot see input that a stream has
        // already taken in. Without realTime this blocks, and no frames run meanwhile. A last line
        // that lacks its newline still counts.
        if (read(STDIN_FILENO, &letter, 1) != 1) return line.empty() ? std::nullopt : std::optional(line);
    }
    line.pop_back();
    return line;
}

} // namespace

Script Script::Load(const std::string& file, Problems& problems) {
    std::string text;
    try {
        text = Disk::Read(file);
    } catch (const FileError& error) {
        // The text stays empty, so the loop below adds no steps.
        problems.emplace_back(error.what());
    }

    Script script;
    for (int number = 0; const std::string& line : Split(text, '\n')) {
        const std::string place = Format("{0}: line {1}: ", file, ++number);
        try {
            // Blank lines and comments give an empty action and add no step, but they still count
            // towards the line number.
            if (Action action = ReadStep(line)) script.steps.push_back({place, std::move(action)});
        } catch (const StepError& error) {
            problems.push_back(place + error.what());
        }
    }
    return script;
}

ExitStatus Script::Run(Stage& stage) const {
    for (const auto& [place, action] : steps) {
        try {
            // Actions run application code and write files, so more than StepError can come out of
            // them.
            action(stage);
        } catch (const std::exception& error) {
            std::cerr << EscapeControls(place + error.what()) << "\n";
            return ExitStatus::StepFailed;
        }
    }
    return ExitStatus::Success;
}

ExitStatus Script::RunFromInput(Stage& stage, bool realTime) {
    Script script;
    const auto runLine = [](const std::string& line, Stage& on) {
        // Parsing happens inside the action, so a bad line is reported by Run and ends in
        // StepFailed, just as a failing step does.
        if (const Action action = ReadStep(line)) action(on);
    };
    while (const std::optional<std::string> line = NextInputLine(stage, realTime)) {
        script.steps = {{*line + ": ", std::bind_front(runLine, *line)}};
        if (const ExitStatus status = script.Run(stage); status != ExitStatus::Success) return status;
    }
    return ExitStatus::Success;
}

std::string Script::Help() {
    constexpr std::size_t kUsageWidth = 44;
    std::string help = "A script has one step a line, and # starts a comment. OBJECT is a path of names, such as\n"
                       "Bench/Film, in double quotes if it has blanks.\n";
    for (const StepKind& kind : StepKinds()) {
        std::string usage = Format("  {0} {1}  ", kind.name, kind.arguments);
        // Pads but never cuts: the usage of wait grows from 16 characters to 44, while that of
        // circle keeps its 49.
        usage.resize(std::max(usage.size(), kUsageWidth), ' ');
        help += Format("\n{0}{1}", usage, kind.help);
    }
    return help;
}

} // namespace Player
