/*
 * Checks that student names and PINs outlive a restart, that the store seals the PINs it saves,
 * and that a sealed value counts as no PIN unless it can be opened for its own student in its own
 * place. Each test drives the store through `Store()`, calls `Restart()` where a new process would
 * begin, and then compares the answers, the files under `data` and the logged errors. The key lies
 * in `state`, apart from the map and the preferences in `data`, so a test can lose or replace one
 * and leave the other. Files are altered while no store is alive to save over them.
 */
#include "Runtime/Session/ORVUsernameManager.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "Engine/Core/Text.h"
#include "Engine/Services/Preferences.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using ORV::ORVUsernameManager;
using ORVUsernameManagerTest = WorldTest;

constexpr const char* kMapFile = "orv_student_pins.json";

// 4821 and 7305, as a version that bound a PIN to nothing sealed them with the key of `WriteEarlierFiles`.
constexpr const char* kEarlier4821 = "enc:v1:NDtCSVBXXmVsc3qBiI+WnaSrsrnAx87VsvKAIzrrVTrIyc+ayJ7hDNwO5UI=";
constexpr const char* kEarlier7305 = "enc:v1:Nz5FTFNaYWhvdn2Ei5KZoKeutbzDytHYah+d6qx7U2Tnf9FBEC+VgkdVWWw=";

/// The key and the files of that version: Ana's PIN in the map, Ben's in the preferences.
void WriteEarlierFiles(const TempFolder& data, const TempFolder& state) {
    // Both sealed constants open only with these 32 bytes, so the key and the constants have to
    // change together.
    fs::permissions(state.Write("secrets.key", std::string(32, 'k')), fs::perms::owner_read);
    data.Write(kMapFile, R"({"entries": [{"studentName": "Ana", "pin": ")" + std::string(kEarlier4821) + R"("}]})");
    data.Write("preferences.json", R"({"ORV_PIN_Ben": ")" + std::string(kEarlier7305) + R"("})");
}

// Asks for the instance at every use; a reference kept over `Restart()` would belong to the world
// before it.
ORVUsernameManager& Store() { return ORVUsernameManager::Instance(); }

/// The protected values in a file's text, quoted, in file order.
std::vector<std::string> SealedIn(const std::string& text) {
    // The match takes in both quotes, so whatever replaces it in a file must bring quotes of its
    // own.
    const std::regex sealed(R"("enc:[^"]+")");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), sealed); match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    // With too few sealed values the result is short, and the `at` calls of the tests throw
    // instead of comparing the wrong thing.
    return found;
}

TEST_F(ORVUsernameManagerTest, NamesAreCleanedAndOutliveTheProcess) {
    // Only input that is blank to begin with becomes "student"; a name whose characters are all
    // dropped stays empty. In the last pair the dot and the exclamation mark go, the outer blanks
    // are trimmed, and the hyphen, underscore and inner space stay.
    for (auto [given, kept] :
         {std::pair{"", "student"}, {" \t", "student"}, {"李明", ""}, {" A.n-a_ 2! ", "An-a_ 2"}}) {
        Store().SetStudentName(given);
        EXPECT_EQ(Store().GetStudentName(), kept);
        Restart();
        EXPECT_EQ(Store().GetStudentName(), kept);
    }
}

TEST_F(ORVUsernameManagerTest, TheCurrentStudentKeepsTheirOwnPINWhateverHappensToOthers) {
    // The last two pairs collide once cleaned: O'Brien and O.Brien both give "OBrien", and the two
    // Chinese names both give "". A PIN filed under the cleaned name would be overwritten by the
    // other student's.
    for (auto [name, other] : {std::pair{"Ana", "Ben"}, {"O'Brien", "O.Brien"}, {"李明", "王芳"}}) {
        Store().SetStudentName(name);
        Store().SetPINForStudent(name, "4821");
        Store().SetPINForStudent(other, "7305");
        Store().SetPINForStudent("student", "9160");
        // Asking for another student comes first on purpose: it must not change whom
        // `GetOrCreatePIN` answers for.
        EXPECT_EQ(Store().GetOrCreatePINForStudent(other), "7305");
        EXPECT_EQ(Store().GetOrCreatePIN(), "4821") << name;
    }

    // No PIN was set for exactly "OBrien", so the current student has none. Looking up O'Brien,
    // whose cleaned form is the current name, makes that student the current one, and 4821 is
    // found. An empty name stands for "student", hence 9160.
    Store().SetStudentName("OBrien");
    EXPECT_EQ(Store().GetOrCreatePIN(), "");
    EXPECT_EQ(Store().GetOrCreatePINForStudent(""), "9160");
    Store().GetOrCreatePINForStudent("O'Brien");
    EXPECT_EQ(Store().GetOrCreatePIN(), "4821");
}

TEST_F(ORVUsernameManagerTest, ClearPINsAreReadAndRewrittenProtected) {
    // Ana is listed twice, and the later entry wins: 4821, not 1111.
    data.Write(kMapFile, R"({"entries": [{"studentName": "Ana", "pin": "1111"}, {"studentName": "Ben", "pin": "7305"},
                                         {"studentName": "Ana", "pin": "4821"}]})");
    // Volume is not the store's own, and has to survive the rewriting of the preferences.
    data.Write("preferences.json", R"({"ORV_PIN_Cy": "9160", "Volume": "3"})");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Cy"), "9160");

    Restart();
    // Cy was known only from the preferences, yet is listed after the restart beside the students
    // of the map.
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ana", "Ben", "Cy"));
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_EQ(Use<Preferences>().Get("Volume"), "3");
    for (const std::string& file : data.Files()) EXPECT_THAT(data.Read(file), Not(ContainsRegex("4821|7305|9160")));
}

TEST_F(ORVUsernameManagerTest, PINsOfTheEarlierProtectedFormAreReadOnceAndRewrittenBound) {
    WriteEarlierFiles(data, state);
    // Creating the store is enough to rewrite both files; no PIN has to be asked for.
    Store();
    for (const std::string& file : data.Files()) EXPECT_THAT(data.Read(file), Not(HasSubstr("enc:v1:"))) << file;

    Restart();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ben"), "7305");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ORVUsernameManagerTest, APINOfTheEarlierFormPlantedInAFileThatHasBeenRewrittenBoundCountsAsNone) {
    // Another student's value from a backup of the data folder, put in Bob's entry or preference.
    for (const auto& [planted, value] : {std::pair{kMapFile, kEarlier4821}, {"preferences.json", kEarlier7305}}) {
        // The old files must be written before the new world has a store, because the store reads
        // them when it is first used, here in setting Bob's PIN. That save binds the values, and
        // from then on the earlier form is no longer accepted.
        Restart();
        WriteEarlierFiles(data, state);
        Store().SetPINForStudent("Bob", "1111");
        Restart();
        const std::string file = data.Read(planted);
        // Index 1 has to be Bob's value in either file. The constant has no quotes, so they are
        // added here to match those that were cut out.
        data.Write(planted, ReplaceAll(file, SealedIn(file).at(1), Format("\"{0}\"", value)));
        // Removes the file that was not altered, or Bob's intact copy there could answer. The
        // comparison needs a `std::string`, since two plain pointers would be compared by address.
        fs::remove(data.PathOf(planted == std::string(kMapFile) ? "preferences.json" : kMapFile));

        for (int run = 0; run < 2; ++run) { // The refused value is not bound to Bob by the first.
            Restart();
            EXPECT_EQ(Store().GetOrCreatePINForStudent("Bob"), "") << planted;
            EXPECT_THAT(Errors(), ElementsAre("[UsernameManager] The stored PIN of Bob can no longer be decrypted and "
                                              "is ignored"))
                << planted;
            // `ElementsAre` wants exactly one error in each run, so the first run's must be gone
            // before the second.
            ClearLog();
        }
        Store().ClearAllStudentData();
    }
}

TEST_F(ORVUsernameManagerTest, APINThatCannotBeRevealedIsKeptAsItLiesUntilItsKeyIsBack) {
    const std::string elsewhere = state.PathOf("elsewhere.key");
    // Each pair holds a way to lose the key and the way to get it back. The first moves the file
    // away, and the second gives it to another account.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> losses = {
        {[&] { fs::rename(state.PathOf("secrets.key"), elsewhere); },
         [&] { fs::rename(elsewhere, state.PathOf("secrets.key")); }}};
    if (geteuid() == 0) // Only the superuser can give a file to another account, as a restore by one might.
        losses.emplace_back([&] { ASSERT_EQ(chown(state.PathOf("secrets.key").c_str(), 65534, 65534), 0); },
                            [&] {
                                // By now the store has set the key it could not read aside under
                                // this name and made a new one, which the rename replaces.
                                fs::rename(state.PathOf("secrets.key.unreadable"), state.PathOf("secrets.key"));
                                ASSERT_EQ(chown(state.PathOf("secrets.key").c_str(), geteuid(), getegid()), 0);
                            });
    for (const auto& [lose, restore] : losses) {
        Store().SetPINForStudent("Ana", "4821");
        Restart();
        // Kept with its quotes, exactly as it stands in the file, so that the later search shows
        // that not a byte of it changed.
        const std::string anas = SealedIn(data.Read(kMapFile)).at(0);
        lose();
        Restart();
        EXPECT_THAT(Store().GetAllStudents(), IsEmpty());
        Store().SetPINForStudent("Ben", "7305"); // Under a new key, in a file that keeps Ana's as it was.
        EXPECT_THAT(data.Read(kMapFile), HasSubstr(anas));

        // Puts the old key in place of the one that sealed Ben's PIN, so the two students change
        // roles: Ana's can be read again and Ben's cannot.
        restore();
        Restart();
        EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
        EXPECT_EQ(Store().GetOrCreatePINForStudent("Ben"), "");
        // One more load and save, made while one of the entries cannot be opened, must drop
        // neither of them.
        Restart();
        EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
        EXPECT_THAT(SealedIn(data.Read(kMapFile)), SizeIs(2)); // Ben's, though it cannot be revealed now.
        Store().ClearAllStudentData();
        ClearLog();
    }
}

TEST_F(ORVUsernameManagerTest, AProtectedPINMovedToAnotherStudentOrPlaceCountsAsNone) {
    // Swaps the first two sealed values by way of a placeholder: A B becomes @ B, then @ A, then B
    // A. The "@" cannot clash, as Base64 has no such character.
    const auto swapped = [](const std::string& text) {
        const std::vector<std::string> found = SealedIn(text);
        return ReplaceAll(ReplaceAll(ReplaceAll(text, found.at(0), "@"), found.at(1), found.at(0)), "@", found.at(1));
    };
    // The first two rounds give each student the other's value within one file. The third keeps
    // the student and changes only the place, which must be refused just the same.
    for (const std::string moved : {kMapFile, "preferences.json", "both"}) {
        Store().SetPINForStudent("Ana", "4821");
        Store().SetPINForStudent("Ben", "7305");
        Restart(); // Which saves, so that the files are altered in a world that has no store to save them again.
        const std::string map = data.Read(kMapFile);
        if (moved == "both") { // Each student's map entry in place of their own preference.
            const std::vector<std::string> entries = SealedIn(map);
            data.Write("preferences.json",
                       R"({"ORV_PIN_Ana": )" + entries.at(0) + R"(, "ORV_PIN_Ben": )" + entries.at(1) + "}");
        } else {
            data.Write(moved, swapped(data.Read(moved)));
        }
        // Leaves only the altered file, so no intact copy can supply the PIN. In the round "both"
        // it is the map that goes.
        std::filesystem::remove(data.PathOf(moved == kMapFile ? "preferences.json" : kMapFile));
        Restart();
        EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "") << moved;
        EXPECT_EQ(Store().GetOrCreatePINForStudent("Ben"), "") << moved;
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("PIN of Ana can no longer be decrypted"),
                                          HasSubstr("PIN of Ben can no longer be decrypted")))
            << moved;
        Store().ClearAllStudentData();
        ClearLog();
    }
}

TEST_F(ORVUsernameManagerTest, APINWhoseKeyIsGoneCountsAsNone) {
    Store().SetPINForStudent("Ana", "4821");
    // The key goes while the first store is still alive, so it is the store after the restart that
    // finds its sealed value without a key.
    std::filesystem::remove(state.PathOf("secrets.key"));
    Restart();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "");
    EXPECT_THAT(Store().GetAllStudents(), IsEmpty());
    EXPECT_THAT(Errors(), Contains(HasSubstr("PIN of Ana can no longer be decrypted")));
}

TEST_F(ORVUsernameManagerTest, WithoutAKeyAPINStaysInMemoryAndIsNeverWrittenClear) {
    // A plain file stands where the state folder should be, so no key can be created in it.
    settings.stateFolder = state.Write("not a folder", "");
    Restart();
    Store().SetPINForStudent("Ana", "4821");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_THAT(Errors(), Contains(StartsWith("[UsernameManager] Failed to save PIN map: ")));
    // Not even a sealed or empty file may be left; the PIN lives on in memory alone.
    EXPECT_THAT(data.Files(), IsEmpty());
}

TEST_F(ORVUsernameManagerTest, AnUnreadableMapIsKeptAsideForTheUserAloneBeforeTheNextSave) {
    // The text breaks off inside the PIN, so it cannot be parsed, yet it still holds the digits.
    // That is why the error must not quote it.
    const std::string broken = R"({"entries": [{"studentName": "Ana", "pin": "4821)";
    // The extra read permission for others shows that the copy set aside is narrowed to its owner
    // and does not just inherit the file's rights.
    fs::permissions(data.Write(kMapFile, broken), fs::perms::others_read, fs::perm_options::add);
    data.Write("preferences.json", R"({"ORV_CurrentStudent": "Ana"})");
    EXPECT_EQ(Store().GetStudentName(), "Ana");
    EXPECT_THAT(Errors(),
                ElementsAre(AllOf(StartsWith("[UsernameManager] Failed to load PIN map: "), Not(HasSubstr("4821")))));

    Store().SetPINForStudent("Ben", "7305");
    Restart();
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ben"));
    // Has to stop the test on failure: with a single file, `back()` would pick the new map instead
    // of the copy.
    ASSERT_THAT(data.Files(kMapFile), SizeIs(2));
    EXPECT_EQ(data.Read(data.Files(kMapFile).back()), broken);
    EXPECT_EQ(fs::status(data.PathOf(data.Files(kMapFile).back())).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ORVUsernameManagerTest, APINMapInADataFolderOfAnotherAccountsIsNotBelieved) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    data.Write(kMapFile, R"({"entries": [{"studentName": "Bob", "pin": "1111"}]})"); // Swapped in by its owner.
    // Once the folder belongs to another account, its map is neither read nor written: Bob has no
    // PIN, Ana's stays in memory, and the file keeps its clear 1111.
    ASSERT_EQ(chown(data.Path().c_str(), 65534, 65534), 0);
    Restart();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Bob"), "");
    Store().SetPINForStudent("Ana", "4821");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_THAT(Errors(), Contains("The data folder is not used: " + data.Path() + ": another account's folder"));
    EXPECT_THAT(data.Files(), ElementsAre(kMapFile));
    EXPECT_THAT(data.Read(kMapFile), HasSubstr("1111"));
}

TEST_F(ORVUsernameManagerTest, ClearingTheCurrentStudentKeepsThePINsAndClearingAllDoesNot) {
    Store().SetStudentName("Ana");
    Store().SetPINForStudent("Ana", "4821");
    // An empty PIN is ignored and does not erase the stored one, as the 4821 below shows.
    Store().SetPINForStudent("Ana", "");
    Store().ClearCurrentStudent();
    EXPECT_EQ(Store().GetStudentName(), "student");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");

    Store().ClearAllStudentData();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "");
    EXPECT_THAT(data.Files(kMapFile), IsEmpty());
}

// Uses the store from its own `OnCreate`, which in the scene below comes before the object that
// carries the store.
struct EarlyCaller final : Component {
    void OnCreate() override { Store().SetPINForStudent("Ben", "7305"); }
};

TEST_F(ORVUsernameManagerTest, NeitherAnEarlyCallerNorADuplicateLosesTheStoredPINs) {
    Store().SetPINForStudent("Ana", "4821");
    types.Add<EarlyCaller>();
    Restart();
    // The order of the objects matters. The early caller needs a store before the scene has
    // brought one, and two more follow; whichever of them remains must still have Ana's PIN from
    // the file and Ben's from the early call.
    LoadScene(R"([{"name": "Early", "components": [{"type": "EarlyCaller"}]},
                  {"name": "Store", "components": [{"type": "ORVUsernameManager"}]},
                  {"name": "Duplicate", "components": [{"type": "ORVUsernameManager"}]}])");
    Restart();
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ana", "Ben"));
}

} // namespace
} // namespace Tests
