#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Tests/Support/Program.h"

namespace Tests {

/// A program that runs beside the test, with pipes to its input and from its output.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    ~Process() { End(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Send(const std::string& line) const;

    /// The first line that holds `text`, from `cursor` on, which moves past it. Throws, with all the output,
    /// if the program ends or stays silent for a minute first.
    std::string AwaitLine(std::string_view text, std::size_t& cursor);

    /// Asks it to end, as a desktop does, and waits for that.
    const Outcome& End();

private:
    bool ReadMore();

    pid_t id = 0;
    int channel = -1;
    Outcome outcome;
};

/// The real `orv play` in a window on a display of its own, worked with real mouse and key events.
///
/// A place is written as in a script: `[x,y,z]`, an object's path, or a path and an offset. Whatever goes
/// wrong throws, which fails the test.
class Desktop {
public:
    /// `options` go to `orv play`: the content and data folders, at least.
    explicit Desktop(const std::vector<std::string>& options);

    void Click(const std::string& place);
    void RightClick();

    /// Holds the left button down from the first place through to the last.
    void Drag(const std::vector<std::string>& places);

    /// Drags once round a level circle about an object.
    void DragCircle(const std::string& object, float radius);

    /// Runs xdotool with these words, such as {"key", "Return"} or {"type", "12.5"}.
    void Send(const std::vector<std::string>& words);

    /// Queues a step of a script, such as "picture a.png".
    void Do(const std::string& step) const { orv->Send(step); }

    /// Runs a step that prints a result, and gives that.
    std::string Ask(const std::string& step);

    /// Waits for a line of the log that holds `text`, later than the last one waited for.
    void AwaitLog(std::string_view text) { orv->AwaitLine(text, logCursor); }

    /// All that the application has played so far, as raw 16-bit samples.
    std::string Sound() const { return home.Read("sound.raw"); }

    /// Closes the window. A step that is still queued then fails, so `Ask` something first to get status 0.
    const Outcome& Close() { return orv->End(); }

private:
    /// The xdotool words that move the pointer to each place.
    std::vector<std::vector<std::string>> MovesTo(const std::vector<std::string>& places);
    std::string NextAnswer();

    TempFolder home;
    Process server;
    std::string display;
    std::optional<Process> orv;
    std::size_t logCursor = 0;
    std::size_t answerCursor = 0;
};

} // namespace Tests
