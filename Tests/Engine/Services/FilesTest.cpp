#include "Engine/Services/Files.h"

#include "Engine/Services/Preferences.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using FilesTest = WorldTest;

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
