/*
 * Runs log catchers in a test world and compares the files they write, and the display they may
 * share the log with, to the exact expected text. Log calls go through the world's log to the
 * catcher, which writes to a file in the test's data folder. Most tests set the catcher's fields
 * in the function given to Add, because the file is first created while the component is being
 * added.
 */
#include "Runtime/Reporting/DebugCatcher.h"

#include <filesystem>

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using DebugCatcherTest = WorldTest;

// The name holds the test clock's time to the second, so a second catcher made in that same second
// gets the suffix _2.
constexpr const char* kFile = "Log_20250304_101112.txt";

TEST_F(DebugCatcherTest, TheFileGetsWhatIsCaughtAtOnce) {
    expectsExceptions = true;
    auto& catcher = Add<DebugCatcher>([](DebugCatcher& it) { it.logLevelToCatch = LogLevel::Warning; });
    LogInfo("skipped");
    LogWarning("warned");
    LogError("failed");
    world->log.onMessage.Raise({LogLevel::Exception, "thrown", "trace"});
    catcher.FlushLog();
    EXPECT_EQ(catcher.GetLogFilePath(), data.PathOf(kFile));
    // Both {0} stamps are equal because no time passes between creation and flush. "skipped" lies
    // below the Warning level, and the exception brings its trace on a line of its own.
    EXPECT_EQ(data.Read(kFile),
              Format("Log File Created: {0}\n\nwarned\nfailed\nthrown\ntrace\n--- Manual flush at {0} ---\n",
                     DateTime::Now()));
}

TEST_F(DebugCatcherTest, EachTypeKeepsOneCatcherWithAFileOfItsOwn) {
    LoadScene(R"([{"name": "First", "components": [{"type": "DebugCatcher"}]},
                  {"name": "Module", "components": [{"type": "ORV.Module1.DebugCatcher"}]},
                  {"name": "Second", "components": [{"type": "DebugCatcher"}]}])");
    Step();
    EXPECT_EQ(FindObject("Second"), nullptr);
    ASSERT_THAT(data.Files(), ElementsAre(kFile, "Log_20250304_101112_2.txt"));

    // Loading the scene again brings new duplicates of both types. The catchers from the first
    // load outlive it and go on writing to their files, and the closing match shows that the last
    // message arrives once in each.
    Scenes().LoadNow(0, LoadMode::Replacing);
    Step();
    LogInfo("after the load");
    for (const std::string& file : data.Files()) {
        EXPECT_THAT(data.Read(file),
                    AllOf(HasSubstr("[DebugCatcher] Duplicate found"), EndsWith(")\nafter the load\n")));
    }
}

TEST_F(DebugCatcherTest, TheDisplayIsEmptiedWhenFullAndShowsAFailedFlush) {
    auto& display = Add<TextDisplay>();
    auto& catcher = Add<DebugCatcher>([&](DebugCatcher& it) {
        it.output = &display;
        it.keepXMessages = 2;
    });
    Step();
    // A folder in place of the file makes the later flush fail.
    std::filesystem::remove(data.PathOf(kFile));
    std::filesystem::create_directory(data.PathOf(kFile));
    // With keepXMessages at 2 the display is emptied when a message finds three entries on it. The
    // heading "Output " counts as one, so the first round has room for two messages and the later
    // ones for three.
    for (const char* shown : {"Output \nm\n", "Output \nm\nm\n", "m\n", "m\nm\n", "m\nm\nm\n", "m\n"}) {
        LogInfo("m");
        EXPECT_EQ(display.text, shown);
    }
    catcher.FlushLog();
    EXPECT_THAT(display.text, StartsWith("m\nFLUSH ERROR: "));
    // The failed flush is shown on the display and not logged as an error.
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DebugCatcherTest, AFileThatCannotBeMadeIsTriedAgainBeforeTheFirstFrame) {
    auto& catcher = Add<DebugCatcher>([](DebugCatcher& it) { it.logFileNamePrefix = "../"; });
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("Failed to initialize log file: ")));
    EXPECT_EQ(catcher.GetLogFilePath(), "Not initialized");
    // The new prefix is picked up because the second attempt builds the file name again during the
    // first step.
    catcher.logFileNamePrefix = "Log_";
    Step();
    EXPECT_THAT(data.Read(kFile), HasSubstr("Log file initialized: "));
}

} // namespace
} // namespace Tests
