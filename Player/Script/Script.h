#pragma once

#include <string>
#include <vector>

#include "Player/Commands.h"
#include "Player/Script/Steps.h"

namespace Player {

/// Steps that stand in for a student's hands and for the editor, one a line.
class Script {
public:
    /// Adds every bad line to `problems`; the script must not be run then.
    static Script Load(const std::string& file, Engine::Problems& problems);

    /// Stops at the first step that fails, and says why on standard error.
    ExitStatus Run(Stage& stage) const;

    /// Runs each line of standard input as it comes, until that ends. In `realTime`, frames go on meanwhile.
    static ExitStatus RunFromInput(Stage& stage, bool realTime);

    /// The steps, for `--help`.
    static std::string Help();

private:
    struct Step {
        std::string place;
        Action action;
    };

    std::vector<Step> steps;
};

} // namespace Player
