/*
 * Starts programs beside the test and works a windowed application on a virtual X display. A
 * Process keeps one socket for all of its child's streams and gathers the output, which callers
 * search with cursors of their own. A Desktop learns the display's number from the X server before
 * it starts the application there. Gestures go in through xdotool and script steps through the
 * application's input, which also turns places into pixels for the pointer.
 */
#include "Tests/Support/Desktop.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "Engine/Core/Format.h"
#include "Engine/Core/Text.h"

namespace Tests {
namespace {

using namespace Engine;
using Words = std::vector<std::string>;

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

Process::Process(const Words& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (id = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies that dup2 makes lack the close-on-exec flag, so these three survive the exec
        // while the original ends close.
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(ends[1], stream);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // The child must hold the only other end, or reading would not stop when it exits.
    close(ends[1]);
    channel = ends[0];
}

void Process::Send(const std::string& line) const {
    send(channel, (line + "\n").data(), line.size() + 1, MSG_NOSIGNAL);
}

// Only whole lines count, and the cursor passes those that do not match too. With the output "a\n=
// 5\n", the text "= " and a cursor of 0, the first round moves the cursor to 2, and the second
// gives "= 5" and leaves it at 6.
std::string Process::AwaitLine(std::string_view text, std::size_t& cursor) {
    for (;;) {
        const std::size_t end = outcome.output.find('\n', cursor);
        if (end == std::string::npos) {
            if (ReadMore()) continue;
            throw std::runtime_error(Format("no line with '{0}' came after:\n{1}", text, outcome.output));
        }
        std::string line = outcome.output.substr(cursor, end - cursor);
        cursor = end + 1;
        if (line.find(text) != std::string::npos) return line;
    }
}

const Outcome& Process::End() {
    // An id of 0 means that it has ended already, so the destructor may follow an earlier call.
    if (id == 0) return outcome;
    kill(id, SIGTERM);
    // Reading on until the end keeps the child from blocking on a full socket while it shuts down,
    // and catches its last output.
    while (ReadMore()) {
    }
    kill(id, SIGKILL); // In case it hangs. Otherwise it has exited, and its status stands.
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    close(channel);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

bool Process::ReadMore() {
    constexpr int kPatienceMilliseconds = 60'000;
    pollfd input{.fd = channel, .events = POLLIN};
    std::array<char, 4096> bytes{};
    // Silence, an error and the end of the stream all count as the end of output.
    const ssize_t count = poll(&input, 1, kPatienceMilliseconds) > 0 ? read(channel, bytes.data(), bytes.size()) : 0;
    if (count > 0) outcome.output.append(bytes.data(), count);
    return count > 0;
}

Desktop::Desktop(const Words& options)
    : server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"}) {
    std::size_t cursor = 0;
    // The empty text matches the first line, which is the display's number: 99 gives
    // "DISPLAY=:99".
    display = "DISPLAY=:" + server.AwaitLine("", cursor);
    orv.emplace(Words{"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
                      "SDL_DISKAUDIOFILE=" + home.PathOf("sound.raw"), "XDG_STATE_HOME=" + home.Path(),
                      ProgramPath("orv"), "play", "--seed", "1", "--script", "-"} +
                options);
}

void Desktop::Click(const std::string& place) { Send(MovesTo({place}).front() + Words{"click", "1"}); }

void Desktop::RightClick() { Send({"click", "3"}); }

void Desktop::Drag(const Words& places) {
    const std::vector<Words> moves = MovesTo(places);
    // The pointer has to be at the first place before the button goes down.
    Words words = moves.front() + Words{"mousedown", "1"};
    for (const Words& move : moves) words = std::move(words) + move;
    Send(words + Words{"mouseup", "1"});
    Do(Format("wait {0}", static_cast<float>(places.size()) / 90));
}

void Desktop::DragCircle(const std::string& object, float radius) {
    Words places;
    // Both 0 and 360 are visited, which closes the circle with 73 places. Drag then waits 73 / 90,
    // about 0.8 s, on top of the wait in Send.
    for (int degrees = 0; degrees <= 360; degrees += 5) {
        const Vec3 offset = AngleAxis(static_cast<float>(degrees), kUp) * kRight * radius;
        places.push_back(Format("{0} [{1:F5},0,{2:F5}]", object, offset.x, offset.z));
    }
    Drag(places);
}

// The application plays a gesture a frame, so the wait keeps later steps behind these.
void Desktop::Send(const Words& words) {
    const Outcome sent = RunProgram(Words{"env", display, "xdotool"} + words);
    if (sent.status != 0) throw std::runtime_error("xdotool failed: " + sent.output);
    Do("wait 0.3");
}

std::string Desktop::Ask(const std::string& step) {
    Do(step);
    return NextAnswer();
}

std::vector<Words> Desktop::MovesTo(const Words& places) {
    // All questions are queued before the first answer is read. The answers come in the same
    // order, so each move matches its place.
    for (const std::string& place : places) Do("pixel " + place);
    std::vector<Words> moves;
    while (moves.size() < places.size()) {
        const std::string pixel = NextAnswer();
        // "[640,360]" loses its brackets and becomes the words mousemove, 640 and 360.
        moves.push_back(Words{"mousemove"} + Split(pixel.substr(1, pixel.size() - 2), ','));
    }
    return moves;
}

std::string Desktop::NextAnswer() {
    for (;;) {
        const std::string line = orv->AwaitLine("= ", answerCursor);
        // AwaitLine finds the mark anywhere in a line, but only a line that begins with it is an
        // answer.
        if (line.starts_with("= ")) return line.substr(2);
    }
}

} // namespace Tests
