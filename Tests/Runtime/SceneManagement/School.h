#pragma once

#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {

/// Writes a small project: "Boot" with the services, "Lobby" with a selector, and two lessons, "mix" (scene
/// "Mix") and "cure" (scene "Cure"), each of one task that its "Done" button completes. The course
/// "course" has them as its modules, the second needing the first.
void WriteSchool(const TempFolder& content);

/// That project, with its lobby loaded.
class SchoolTest : public WorldTest {
protected:
    using State = ORV::SceneTransitionState;

    SchoolTest();

    ORV::SceneTransitionManager& Transitions() { return At<ORV::SceneTransitionManager>("Transitions"); }

    void AdvanceTo(State wanted);
    void Visit(const std::string& experienceId);
    void Click(const std::string& path);

    /// Those after "Boot", in the order of loading. One whose roots are off is in brackets.
    static std::vector<std::string> LoadedScenes();

    /// The closed records of the session report, as "id: True" or "id: False".
    static std::vector<std::string> Outcomes();
};

} // namespace Tests
