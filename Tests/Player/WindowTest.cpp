/*
 * Drives the program's real window with mouse and keyboard input and judges it by its log, its
 * answers, its sound and its exit status. Desktop carries the input, and Ask and AwaitLog check
 * the state that has been reached before the next input is sent. The last test starts the program
 * directly, without a display it can use.
 */
#include "Tests/Module1/BenchTest.h"
#include "Tests/Support/Desktop.h"

namespace Tests {
namespace {

class WindowTest : public BenchTest {
protected:
    std::vector<std::string> Folders() const { return {"--content", content.Path(), "--data", data.Path()}; }
};

TEST_F(WindowTest, AStudentCompletesTheRepairWithTheRealMouse) {
    Desktop desktop(Folders());
    const auto trace = [&](const std::string& film) {
        // The circles are given as diameters in inches and dragged by their radius in metres, so 2
        // inches becomes 2 * 0.0254 / 2 = 0.0254.
        for (const float inches : {2.0f, 3.0f, 4.0f, 5.0f}) {
            desktop.DragCircle(film, inches * 0.0254f / 2);
            desktop.Do("wait 0.8");
        }
    };

    desktop.Click("Bench/Marker");
    EXPECT_EQ(desktop.Ask("print Bench/Marker Grabbable.IsSelected"), "true");
    trace("\"Bench/Film/Bottom Half\"");
    desktop.RightClick();
    EXPECT_EQ(desktop.Ask("print Bench/Marker Grabbable.IsSelected"), "false");

    desktop.Click("Bench/Fold");
    desktop.Do("wait 2");
    desktop.Send({"key", "t", "9", "b"});
    desktop.AwaitLog("ink → Silver");
    trace("\"Bench/Film/PlasticFilm_TopHalf/Outer Face\"");
    desktop.Send({"key", "t"});

    desktop.Click("Bench/Fabric");
    desktop.Click("Bench/Envelope");
    desktop.AwaitLog("Sequence complete");

    const Outcome& outcome = desktop.Close();
    EXPECT_THAT(outcome.Lines("[error] "), IsEmpty());
}

TEST_F(WindowTest, TypingIsTakenSoundIsHeardAndClosingEndsItCleanly) {
    content.Write("Bench.scene.json", R"({"objects": [
      {"name": "Field", "position": [0, 1.6, 1], "components": [
        {"type": "InputField", "onEndEdit": [{"target": "Field", "call": "AudioSource.Play"}]},
        {"type": "AudioSource", "clip": "Shared/Sounds/Done.ogg"}]}]})");
    Desktop desktop(Folders());
    // Zero bytes are silence, so a single other byte in the captured sound means that something
    // has played.
    const auto hasSounded = [&] { return desktop.Sound().find_first_not_of('\0') != std::string::npos; };

    desktop.Click("Field");
    desktop.Send({"type", "O'Brien 12"});
    desktop.Send({"key", "BackSpace"});
    EXPECT_EQ(desktop.Ask("print Field InputField.text"), "\"O'Brien 1\"");
    // Typing and BackSpace must not raise onEndEdit. Return raises it, and the sound it plays is
    // the proof.
    EXPECT_FALSE(hasSounded());

    desktop.Send({"key", "Return"});
    desktop.Do("wait 1");
    desktop.Ask("print Field InputField.text");
    const Outcome& closed = desktop.Close();
    EXPECT_EQ(closed.status, 0) << closed.output;
    EXPECT_TRUE(hasSounded());
}

TEST_F(WindowTest, ADisplayThatCannotShowItGetsOneSentence) {
    for (const auto& [driver, lack] :
         {std::pair{"x11", "there is no display"}, {"dummy", "this display has no OpenGL"}}) {
        const Outcome outcome =
            RunProgram({"env", "DISPLAY=", std::string("SDL_VIDEODRIVER=") + driver, ProgramPath("orv"), "play",
                        "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(outcome.status, 2);
        // Lines("") gives the whole output here: one sentence, and the empty piece after its line
        // break.
        EXPECT_THAT(outcome.Lines(""), ElementsAre(AllOf(StartsWith("The window cannot open"), HasSubstr(lack)), ""));
    }
}

} // namespace
} // namespace Tests
