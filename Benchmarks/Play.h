#pragma once

#include <memory>
#include <string>

#include "Player/Stage.h"
#include "Tests/Support/TempFolder.h"

// What the measurements of the shipped content share: a copy of it to play, a student's steps, quiet.
namespace Benchmarks {

/// Sends standard output to nowhere while it lives: a played world prints every log line.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int saved;
};

/// The shipped content, copied so that its service settings can change, and a stage that plays it headless.
class Lesson {
public:
    /// With uploads off, so that no request is in flight unless one is made.
    Lesson();
    ~Lesson();

    Player::Stage& GetStage() { return *stage; }

    /// Runs the steps of a script, given as text. Throws when one fails.
    void Play(const std::string& steps);

    /// The shipped walkthrough's steps, without its pictures: all, or up to the first line that holds `through`.
    static std::string Walkthrough(const std::string& through = "");

private:
    Tests::TempFolder scratch;
    Quiet quiet;
    std::unique_ptr<Player::Stage> stage;
    int scripts = 0;
};

/// The resident memory of this process, in megabytes.
double ResidentMegabytes();

} // namespace Benchmarks
