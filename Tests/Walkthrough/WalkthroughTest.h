#pragma once

#include <string>
#include <vector>

#include "Runtime/Reporting/TaskSequenceData.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/RecordsService.h"

namespace Tests {

/// The shipped content, played by the real `orv` against a records service of its own.
class WalkthroughTest : public ProgramTest {
protected:
    static constexpr const char* kPin = "2468";

    WalkthroughTest();

    /// A script of the content folder. Its pictures, which are slow to draw, are left out unless asked for.
    std::string Steps(const std::string& file, bool withPictures = false) const;
    std::string SignIn() const { return Steps("Walkthrough/1-SignIn.script"); }

    /// Starts a lesson by the name of its button in the lobby.
    static std::string Choose(const std::string& button);

    Outcome Walk(const std::string& steps) const;

    /// The newest record that the service holds for the student. Throws if it has none.
    ORV::TaskSequenceData LastRecord() const;

    RecordsService service;
};

/// It ran to its end and logged no error.
void ExpectClean(const Outcome& run);

} // namespace Tests
