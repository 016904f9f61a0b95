#include "Runtime/Session/ORVUsernameManager.h"

#include <filesystem>
#include <regex>

#include "Engine/Core/Text.h"
#include "Engine/Services/Preferences.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::ORVUsernameManager;
using ORVUsernameManagerTest = WorldTest;

constexpr const char* kMapFile = "orv_student_pins.json";

ORVUsernameManager& Store() { return ORVUsernameManager::Instance(); }

/// The protected values in a file's text, quoted, in file order.
std::vector<std::string> SealedIn(const std::string& text) {
    const std::regex sealed(R"("enc:[^"]+")");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), sealed); match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    return found;
}

TEST_F(ORVUsernameManagerTest, NamesAreCleanedAndOutliveTheProcess) {
    for (auto [given, kept] :
         {std::pair{"", "student"}, {" \t", "student"}, {"李明", ""}, {" A.n-a_ 2! ", "An-a_ 2"}}) {
        Store().SetStudentName(given);
        EXPECT_EQ(Store().GetStudentName(), kept);
        Restart();
        EXPECT_EQ(Store().GetStudentName(), kept);
    }
}

TEST_F(ORVUsernameManagerTest, TheCurrentStudentKeepsTheirOwnPINWhateverHappensToOthers) {
    for (auto [name, other] : {std::pair{"Ana", "Ben"}, {"O'Brien", "O.Brien"}, {"李明", "王芳"}}) {
        Store().SetStudentName(name);
        Store().SetPINForStudent(name, "4821");
        Store().SetPINForStudent(other, "7305");
        Store().SetPINForStudent("student", "9160");
        EXPECT_EQ(Store().GetOrCreatePINForStudent(other), "7305");
        EXPECT_EQ(Store().GetOrCreatePIN(), "4821") << name;
    }

    Store().SetStudentName("OBrien");
    EXPECT_EQ(Store().GetOrCreatePIN(), "");
    EXPECT_EQ(Store().GetOrCreatePINForStudent(""), "9160");
    Store().GetOrCreatePINForStudent("O'Brien");
    EXPECT_EQ(Store().GetOrCreatePIN(), "4821");
}

TEST_F(ORVUsernameManagerTest, ClearPINsAreReadAndRewrittenProtected) {
    data.Write(kMapFile, R"({"entries": [{"studentName": "Ana", "pin": "1111"}, {"studentName": "Ben", "pin": "7305"},
                                         {"studentName": "Ana", "pin": "4821"}]})");
    data.Write("preferences.json", R"({"ORV_PIN_Cy": "9160", "Volume": "3"})");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Cy"), "9160");

    Restart();
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ana", "Ben", "Cy"));
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_EQ(Use<Preferences>().Get("Volume"), "3");
    for (const std::string& file : data.Files()) EXPECT_THAT(data.Read(file), Not(ContainsRegex("4821|7305|9160")));
}

TEST_F(ORVUsernameManagerTest, PINsOfTheEarlierProtectedFormAreReadOnceAndRewrittenBound) {
    // Written by a version that bound a PIN to nothing, with this key.
    state.Write("secrets.key", std::string(32, 'k'));
    std::filesystem::permissions(state.PathOf("secrets.key"), std::filesystem::perms::owner_read);
    data.Write(kMapFile, R"({"entries": [{"studentName": "Ana",
                            "pin": "enc:v1:NDtCSVBXXmVsc3qBiI+WnaSrsrnAx87VsvKAIzrrVTrIyc+ayJ7hDNwO5UI="}]})");
    data.Write("preferences.json",
               R"({"ORV_PIN_Ben": "enc:v1:Nz5FTFNaYWhvdn2Ei5KZoKeutbzDytHYah+d6qx7U2Tnf9FBEC+VgkdVWWw="})");
    Store();
    for (const std::string& file : data.Files()) EXPECT_THAT(data.Read(file), Not(HasSubstr("enc:v1:"))) << file;

    Restart();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ben"), "7305");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ORVUsernameManagerTest, AProtectedPINMovedToAnotherStudentOrPlaceCountsAsNone) {
    const auto swapped = [](const std::string& text) {
        const std::vector<std::string> found = SealedIn(text);
        return ReplaceAll(ReplaceAll(ReplaceAll(text, found.at(0), "@"), found.at(1), found.at(0)), "@", found.at(1));
    };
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
    std::filesystem::remove(state.PathOf("secrets.key"));
    Restart();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "");
    EXPECT_THAT(Store().GetAllStudents(), IsEmpty());
    EXPECT_THAT(Errors(), Contains(HasSubstr("PIN of Ana can no longer be decrypted")));
}

TEST_F(ORVUsernameManagerTest, WithoutAKeyAPINStaysInMemoryAndIsNeverWrittenClear) {
    settings.stateFolder = state.Write("not a folder", "");
    Restart();
    Store().SetPINForStudent("Ana", "4821");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");
    EXPECT_THAT(Errors(), Contains(StartsWith("[UsernameManager] Failed to save PIN map: ")));
    EXPECT_THAT(data.Files(), IsEmpty());
}

TEST_F(ORVUsernameManagerTest, AnUnreadableMapIsKeptAsideBeforeTheNextSave) {
    const std::string broken = R"({"entries": [{"studentName": "Ana", "pin": "4821)";
    data.Write(kMapFile, broken);
    data.Write("preferences.json", R"({"ORV_CurrentStudent": "Ana"})");
    EXPECT_EQ(Store().GetStudentName(), "Ana");
    EXPECT_THAT(Errors(),
                ElementsAre(AllOf(StartsWith("[UsernameManager] Failed to load PIN map: "), Not(HasSubstr("4821")))));

    Store().SetPINForStudent("Ben", "7305");
    Restart();
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ben"));
    ASSERT_THAT(data.Files(kMapFile), SizeIs(2));
    EXPECT_EQ(data.Read(data.Files(kMapFile).back()), broken);
}

TEST_F(ORVUsernameManagerTest, ClearingTheCurrentStudentKeepsThePINsAndClearingAllDoesNot) {
    Store().SetStudentName("Ana");
    Store().SetPINForStudent("Ana", "4821");
    Store().SetPINForStudent("Ana", "");
    Store().ClearCurrentStudent();
    EXPECT_EQ(Store().GetStudentName(), "student");
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "4821");

    Store().ClearAllStudentData();
    EXPECT_EQ(Store().GetOrCreatePINForStudent("Ana"), "");
    EXPECT_THAT(data.Files(kMapFile), IsEmpty());
}

struct EarlyCaller final : Component {
    void OnCreate() override { Store().SetPINForStudent("Ben", "7305"); }
};

TEST_F(ORVUsernameManagerTest, NeitherAnEarlyCallerNorADuplicateLosesTheStoredPINs) {
    Store().SetPINForStudent("Ana", "4821");
    types.Add<EarlyCaller>();
    Restart();
    LoadScene(R"([{"name": "Early", "components": [{"type": "EarlyCaller"}]},
                  {"name": "Store", "components": [{"type": "ORVUsernameManager"}]},
                  {"name": "Duplicate", "components": [{"type": "ORVUsernameManager"}]}])");
    Restart();
    EXPECT_THAT(Store().GetAllStudents(), ElementsAre("Ana", "Ben"));
}

} // namespace
} // namespace Tests
