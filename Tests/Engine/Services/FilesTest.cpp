#include "Engine/Services/Files.h"

#include <unistd.h>

#include <filesystem>

#include "Engine/Services/Preferences.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using FilesTest = WorldTest;

fs::perms ModeOf(const std::string& path) { return fs::status(path).permissions(); }

TEST_F(FilesTest, WritesWholeFilesAndOnlyBelowTheDataFolder) {
    const Files& files = Use<Files>();
    files.Write("Reports/a.json", "old");
    files.Write(files.FullPath("Reports/a.json"), "new");
    EXPECT_EQ(data.Read("Reports/a.json"), "new");
    EXPECT_EQ(files.UnusedPath("Reports/a.json"), "Reports/a_2.json");

    for (const std::string& path : {std::string("../escape"), state.PathOf("escape"), std::string("Reports")})
        EXPECT_THROW(files.Write(path, "text"), FileError) << path;
    EXPECT_THAT(data.Files(), ElementsAre("Reports/a.json"));
}

TEST_F(FilesTest, WhatIsWrittenIsTheUsersAloneAndSoAreTheFoldersMadeForIt) {
    const Files& files = Use<Files>();
    files.Write("Reports/Deep/a.json", "report");
    files.Append("Log.txt", "line\n");
    files.WriteNew("Reports/Deep/a.json", "again");
    for (const char* file : {"Reports/Deep/a.json", "Reports/Deep/a_2.json", "Log.txt"})
        EXPECT_EQ(ModeOf(data.PathOf(file)), fs::perms::owner_read | fs::perms::owner_write) << file;
    for (const char* folder : {"Reports", "Reports/Deep"})
        EXPECT_EQ(ModeOf(data.PathOf(folder)), fs::perms::owner_all) << folder;
}

TEST_F(FilesTest, ASaveGoesNoFurtherThanItsOwnFileWhateverLiesBesideIt) {
    const TempFolder outside;
    const std::string victim = outside.Write("victim.txt", "theirs");
    const std::string planted = data.PathOf(Format("a.json.{0}.partial", getpid()));
    fs::create_hard_link(victim, planted);

    Use<Files>().Write("a.json", "ours");
    EXPECT_EQ(data.Read("a.json"), "ours");
    EXPECT_EQ(outside.Read("victim.txt"), "theirs");
    EXPECT_TRUE(fs::equivalent(planted, victim));
    EXPECT_THAT(data.Files(), ElementsAre("a.json", EndsWith(".partial")));
}

TEST_F(FilesTest, PreferencesOutliveTheProcessAndAnUnreadableFileIsKeptAside) {
    data.Write("preferences.json", "{cut off");
    Use<Preferences>().Set("student", "José");
    Use<Preferences>().Set("gone", "soon");
    Use<Preferences>().Delete("gone");
    Restart();
    EXPECT_EQ(Use<Preferences>().Get("student"), "José");
    EXPECT_FALSE(Use<Preferences>().Has("gone"));
    EXPECT_EQ(data.Read("preferences.json.unreadable"), "{cut off");
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(FilesTest, APreferenceOfTheWrongKindIsLeftOutAndTheOthersAreKept) {
    data.Write("preferences.json", R"({"student": "Ada", "ORV_PIN_Ada": 2468, "volume": "3"})");
    Restart();
    EXPECT_THAT(Use<Preferences>().Keys(), ElementsAre("student", "volume"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("ORV_PIN_Ada: expected a text")));
}

} // namespace
} // namespace Tests
