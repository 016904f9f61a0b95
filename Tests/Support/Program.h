#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "Tests/Support/TempFolder.h"

namespace Tests {

using namespace testing;

struct Outcome {
    int status = -1;
    std::string output; ///< Standard output and standard error together.

    /// The lines that begin with `prefix`, without it: "= " for a script's results, "[error] " for errors.
    std::vector<std::string> Lines(std::string_view prefix) const;
};

/// The full path of a program of this build, such as "orv".
std::string ProgramPath(std::string_view name);

/// What a shell would make of the status that waiting for a process gives.
int ExitStatusOf(int waitStatus);

/// Runs a program to its end. Tests run in the project's root.
Outcome RunProgram(const std::vector<std::string>& command);

/// The fixture for tests of the real `orv`, which never sees the user's own folders.
class ProgramTest : public Test {
protected:
    Outcome Orv(const std::vector<std::string>& arguments) const;

    /// Plays `script`, given as text, headless on the content folder `folder`, with a fixed seed.
    Outcome Play(const std::string& folder, std::string_view script,
                 const std::vector<std::string>& options = {}) const;

    /// Makes `content` a project of one scene with these objects, a JSON list, and plays that.
    Outcome PlayScene(std::string_view objects, std::string_view script,
                      const std::vector<std::string>& options = {}) const;

    TempFolder content;
    TempFolder data;
    TempFolder home;                      ///< Holds the script and the key store.
    std::vector<std::string> environment; ///< More variables for the program, each as "NAME=value".
};

} // namespace Tests
