/*
 * Forks one process for each run and ties them together with two pipes. The children wait on the
 * gate, then write their answers to the results pipe. The parent reaps them all before it reads,
 * so the answers together must fit in the pipe's buffer.
 */
#include "Tests/Support/AtOnce.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <exception>

#include "Engine/Core/Text.h"

namespace Tests {

std::vector<std::string> RunAtOnce(int runs, const std::function<std::string(int run)>& work) {
    int gate[2], results[2];
    if (pipe(gate) != 0 || pipe(results) != 0) return {"failed: no pipe"};
    for (int run = 0; run < runs; ++run) {
        if (fork() != 0) continue;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The read below gives 0 only once no process holds a write end, so each child drops its
        // copy.
        close(gate[1]);
        char ignored = 0;
        const bool opened = read(gate[0], &ignored, 1) == 0;
        std::string answer;
        try {
            answer = work(run) + "\n";
        } catch (const std::exception& error) {
            answer = std::string("failed: ") + error.what() + "\n";
        }
        _exit(opened && write(results[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(gate[0]);
    close(gate[1]); // Opens the gate.
    // While the parent held this end, the read loop below would never reach its end.
    close(results[1]);
    std::vector<std::string> answers;
    for (int run = 0; run < runs; ++run) {
        int status = 0;
        wait(&status);
        if (status != 0) answers.push_back("failed: a run ended with status " + std::to_string(status));
    }
    std::string lines;
    std::array<char, 4096> block{};
    for (ssize_t count; (count = read(results[0], block.data(), block.size())) > 0;) lines.append(block.data(), count);
    close(results[0]);
    for (const std::string& line : Engine::Split(Engine::Trim(lines), '\n'))
        if (!line.empty()) answers.push_back(line);
    return answers;
}

} // namespace Tests
