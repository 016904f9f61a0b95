/*
 * Runs short hand scripts through the whole program and reads back its exit status and printed
 * output.
 */
#include "Tests/Support/Program.h"

namespace Tests {
namespace {

using HandStepsTest = ProgramTest;

TEST_F(HandStepsTest, AStepThatNoStudentCouldTakeIsRefused) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"move foot [0,0,0]", 2, "expected left, right or stylus"},
        {"move left [0,0]", 2, "line 1"},
        {"grab stylus", 2, "only the left or the right hand"},
        {"pressure 2", 2, "from 0 to 1"},
        {"move left Nowhere", 1, "no object 'Nowhere'"},
        {"grab left", 1, "move it first"},
        {"move stylus [0,1,0]\nwithdraw stylus\npress back", 1, "line 3: the stylus is not in hand"},
    };
    for (const auto& [script, status, complaint] : cases)
        EXPECT_THAT(PlayScene("[]", script), FieldsAre(status, HasSubstr(complaint))) << script;
}

TEST_F(HandStepsTest, AFingerFollowsAMovedHandThroughTheHostsOwnHandTracker) {
    const Outcome outcome = PlayScene(R"([{"name": "Finger", "components": [{"type": "FingerSharpie"}]}])",
                                      "move right [0,1,0.5]\nwait 0.1\nprint Finger SceneObject.position");
    EXPECT_THAT(outcome.Lines("= "), ElementsAre("[0.0,1.0,0.5]")) << outcome.output;
}

} // namespace
} // namespace Tests
