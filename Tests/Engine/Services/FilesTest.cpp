/*
 * Checks that files are written whole, below the data folder, and open to their owner alone. The
 * tests go through Files and Preferences, or straight to Disk where they need to choose draft
 * names or see a creation refused. They then inspect the real folders: contents, modes and what
 * else was left behind. Restart makes the services start again on the same folders, which is how a
 * test shows what lasts and how a folder is judged at the start. Cases that hand a folder to
 * another account run only as the superuser.
 */
#include "Engine/Services/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Engine/Core/Text.h"
#include "Engine/Services/Preferences.h"
#include "Tests/Support/AtOnce.h"
#include "Tests/Support/Umask.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using FilesTest = WorldTest;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// Follows links, so it gives the mode of a link's target. Tests that ask about the link itself use
// symlink_status.
fs::perms ModeOf(const std::string& path) { return fs::status(path).permissions(); }

/// What may lie at a name that is about to be written: each is planted by a call with the name.
std::vector<std::pair<std::string, std::function<void(const std::string&)>>> Plantings(const TempFolder& outside) {
    const std::string victim = outside.Write("victim.txt", "theirs");
    // The middle two copy the path of the victim, a local that is gone when they are called. The
    // last one refers to the folder itself, so the caller must keep that folder alive while it
    // uses the list. Writing through the last link would create "new" in that folder, which a
    // listing of it reveals.
    return {{"a file", [](const std::string& name) { std::ofstream(name) << "theirs"; }},
            {"a hard link", [=](const std::string& name) { fs::create_hard_link(victim, name); }},
            {"a link", [=](const std::string& name) { fs::create_symlink(victim, name); }},
            {"a link to nothing", [&](const std::string& name) { fs::create_symlink(outside.PathOf("new"), name); }}};
}

TEST_F(FilesTest, WritesWholeFilesAndOnlyBelowTheDataFolder) {
    const Files& files = Use<Files>();
    files.Write("Reports/a.json", "old");
    // The full path names the same file as the relative one above, so this replaces the text
    // instead of making a second file.
    files.Write(files.FullPath("Reports/a.json"), "new");
    EXPECT_EQ(data.Read("Reports/a.json"), "new");
    EXPECT_EQ(files.UnusedPath("Reports/a.json"), "Reports/a_2.json");

    // One path climbs out, one is absolute and lies in another folder, and one is an existing
    // folder, which cannot be replaced by a file.
    for (const std::string& path : {std::string("../escape"), state.PathOf("escape"), std::string("Reports")})
        EXPECT_THROW(files.Write(path, "text"), FileError) << path;
    EXPECT_THAT(data.Files(), ElementsAre("Reports/a.json"));
}

TEST_F(FilesTest, WhatIsWrittenIsTheUsersAloneAndSoAreTheFoldersMadeForIt) {
    // With no umask to remove bits, the modes found below can only come from the code that creates
    // the files and folders.
    const NoUmask umask;
    const Files& files = Use<Files>();
    files.Write("Reports/Deep/a.json", "report");
    files.Append("Log.txt", "line\n");
    // The name is taken, so this goes to a_2.json and leaves the first report as it is.
    files.WriteNew("Reports/Deep/a.json", "again");
    for (const char* file : {"Reports/Deep/a.json", "Reports/Deep/a_2.json", "Log.txt"})
        EXPECT_EQ(ModeOf(data.PathOf(file)), fs::perms::owner_read | fs::perms::owner_write) << file;
    for (const char* folder : {"Reports", "Reports/Deep"})
        EXPECT_EQ(ModeOf(data.PathOf(folder)), fs::perms::owner_all) << folder;
}

TEST_F(FilesTest, ASaveGoesNoFurtherThanItsOwnFileWhateverLiesAtTheNameOfItsDraft) {
    const TempFolder outside;
    const std::string draft = data.PathOf("a.json.draft");
    for (const auto& [planting, plant] : Plantings(outside)) {
        // Removes what the last round planted. For a link this takes the link and not its target.
        fs::remove(draft);
        plant(draft);
        // The first draft name is occupied, so the write must move on to the second. A third
        // request would make at() throw.
        const std::vector<std::string> names = {draft, data.PathOf("a.json.second")};
        std::size_t tried = 0;
        Disk::Write(data.PathOf("a.json"), planting, Disk::Access::OwnerOnly, [&] { return names.at(tried++); });

        EXPECT_EQ(data.Read("a.json"), planting);
        EXPECT_EQ(tried, 2) << planting;
        EXPECT_EQ(outside.Read("victim.txt"), "theirs") << planting;
        EXPECT_THAT(outside.Files(), ElementsAre("victim.txt")) << planting;
        // What was planted is still there, even a link to nothing, which exists() alone would
        // report as missing. The second draft is gone because it has become a.json.
        EXPECT_TRUE(fs::exists(fs::symlink_status(draft))) << planting;
        EXPECT_FALSE(fs::exists(fs::symlink_status(data.PathOf("a.json.second")))) << planting;
    }
}

TEST_F(FilesTest, ACreationNeverTakesThePlaceOfWhatLiesThere) {
    const NoUmask umask;
    const TempFolder outside;
    const std::string path = data.PathOf("Keys/once");
    EXPECT_TRUE(Disk::Create(path, "first"));
    EXPECT_FALSE(Disk::Create(path, "second"));
    EXPECT_EQ(data.Read("Keys/once"), "first");
    EXPECT_EQ(ModeOf(path), kOwnerOnly);
    EXPECT_EQ(ModeOf(data.PathOf("Keys")), fs::perms::owner_all);

    for (const auto& [planting, plant] : Plantings(outside)) {
        fs::remove(path);
        plant(path);
        EXPECT_FALSE(Disk::Create(path, "ours")) << planting;
        EXPECT_EQ(outside.Read("victim.txt"), "theirs") << planting;
        EXPECT_THAT(outside.Files(), ElementsAre("victim.txt")) << planting;
        // Counts every entry in the folder, links included, so the planted one must be alone
        // there.
        EXPECT_EQ(std::distance(fs::directory_iterator(data.PathOf("Keys")), {}), 1) << planting; // No draft is left.
    }
}

TEST_F(FilesTest, RunsThatWriteANewFileUnderOneNameAtOnceEachKeepTheirOwn) {
    constexpr int kRuns = 6;
    // The second name lies in a folder that does not exist yet, so the runs also compete to create
    // it.
    for (const char* name : {"report.txt", "Reports/report.txt"}) {
        const std::vector<std::string> written =
            RunAtOnce(kRuns, [&](int run) { return Use<Files>().WriteNew(name, ToText(run)); });
        ASSERT_THAT(written, SizeIs(kRuns));
        std::vector<std::string> texts;
        for (const std::string& path : written) texts.push_back(Disk::Read(path));
        // Each run wrote its own number. A missing or doubled number would mean that one run had
        // overwritten another's file.
        EXPECT_THAT(texts, UnorderedElementsAre("0", "1", "2", "3", "4", "5")) << name;
        // Splitting at the dot leaves a prefix such as "Reports/report", which covers the numbered
        // names as well.
        EXPECT_THAT(data.Files(Split(name, '.').front()), SizeIs(kRuns)) << name;
    }
}

TEST_F(FilesTest, PreferencesOutliveTheProcessAndAnUnreadableFileIsKeptAsideForTheUserAlone) {
    // The file is cut off and readable by others, so the copy set aside must keep the text but not
    // the mode.
    fs::permissions(data.Write("preferences.json", "{cut off"), fs::perms::others_read, fs::perm_options::add);
    Use<Preferences>().Set("student", "José");
    Use<Preferences>().Set("gone", "soon");
    Use<Preferences>().Delete("gone");
    Restart();
    EXPECT_EQ(Use<Preferences>().Get("student"), "José");
    EXPECT_FALSE(Use<Preferences>().Has("gone"));
    EXPECT_EQ(data.Read("preferences.json.unreadable"), "{cut off");
    EXPECT_EQ(ModeOf(data.PathOf("preferences.json.unreadable")), kOwnerOnly);
    // Only the first process meets the broken file. The one after Restart reads what Set and
    // Delete saved, and has nothing to report.
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(FilesTest, APreferenceOfTheWrongKindIsLeftOutAndTheOthersAreKept) {
    // The middle value is a number and not a text. It is dropped with an error, while "3" in
    // quotes is a text and stays.
    data.Write("preferences.json", R"({"student": "Ada", "ORV_PIN_Ada": 2468, "volume": "3"})");
    Restart();
    EXPECT_THAT(Use<Preferences>().Keys(), ElementsAre("student", "volume"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("ORV_PIN_Ada: expected a text")));
}

TEST_F(FilesTest, ADataFolderOpenToOtherAccountsIsClosedToThemAndAnotherAccountsIsNotUsed) {
    fs::permissions(data.Path(), fs::perms::group_write | fs::perms::others_all, fs::perm_options::add);
    Restart();
    Use<Files>().Write("a.json", "ours");
    EXPECT_EQ(ModeOf(data.Path()), fs::perms::owner_all);
    EXPECT_THAT(Warnings(), ElementsAre("The data folder " + data.Path() +
                                        " was open to changes by other accounts; it is now of mode 0700"));

    // The checks above have already run by this point; only the rest needs the superuser.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    ASSERT_EQ(chown(data.Path().c_str(), 65534, 65534), 0);
    Restart();
    const Files& files = Use<Files>();
    EXPECT_FALSE(files.Exists("a.json"));
    EXPECT_THROW(files.Read("a.json"), FileError);
    EXPECT_THROW(files.Write("b.json", "ours"), FileError);
    // Three calls were refused, yet the reason is reported once. The listing below shows that
    // a.json stayed and b.json was never made.
    EXPECT_THAT(Errors(), ElementsAre("The data folder is not used: " + data.Path() + ": another account's folder"));
    EXPECT_THAT(data.Files(), ElementsAre("a.json"));
}

TEST_F(FilesTest, ADataFolderThatAnotherAccountCouldReplaceThroughAFolderAboveItIsNotUsed) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    struct Above {
        const char* what;
        uid_t owner;
        mode_t mode;
        bool used;
    };
    // Whoever owns a folder, or may write to it, can rename what lies in it. The sticky bit limits
    // renaming to the owners of the entry and of the folder, and to the superuser. It therefore
    // helps when the superuser owns the folder above, but not when another account does.
    const std::vector<Above> cases = {{"another account's", 65534, 0755, false},
                                      {"open to all", 0, 0777, false},
                                      {"open to its group", 0, 0775, false},
                                      {"another account's, sticky", 65534, 01777, false},
                                      {"the superuser's, sticky", 0, 01777, true}};
    for (const auto& [what, owner, mode, used] : cases) {
        const TempFolder above;
        ASSERT_EQ(chown(above.Path().c_str(), owner, owner), 0);
        ASSERT_EQ(chmod(above.Path().c_str(), mode), 0);
        fs::create_directory(above.PathOf("Data"));
        // One folder exists already and the other has three missing parents, so the check must
        // look at the nearest folders that do exist before any are made.
        for (const char* folder : {"Data", "Yet/To/Be/Made"}) {
            settings.dataFolder = above.PathOf(folder);
            Restart();
            const Files& files = Use<Files>();
            if (used) {
                files.Write("a.json", "ours");
                EXPECT_EQ(above.Read(std::string(folder) + "/a.json"), "ours") << what << ", " << folder;
                EXPECT_THAT(Errors(), IsEmpty()) << what << ", " << folder;
            } else {
                EXPECT_FALSE(files.Exists("a.json")) << what;
                EXPECT_THROW(files.Write("a.json", "ours"), FileError) << what << ", " << folder;
                EXPECT_THAT(Errors(),
                            ElementsAre("The data folder is not used: " + settings.dataFolder +
                                        ": another account could put a folder in its place, through " + above.Path()))
                    << what << ", " << folder;
                // The refusal comes before anything is written, so no file appears even where the
                // data folder already existed.
                EXPECT_THAT(above.Files(), IsEmpty()) << what << ", " << folder;
            }
            ClearLog();
        }
    }
}

} // namespace
} // namespace Tests
