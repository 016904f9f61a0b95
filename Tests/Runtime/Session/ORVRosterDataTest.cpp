/*
 * Tests the class roster's JSON import and export and its search by PIN, on plain objects. An
 * import is all or nothing, and PINs are compared as texts, so leading zeros count.
 */
#include "Runtime/Session/ORVRosterData.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::ORVRosterData;
using ORVRosterDataTest = WorldTest;

TEST_F(ORVRosterDataTest, AnImportReplacesEverythingOrNothing) {
    const std::string json = R"({"className":"3B","createdDate":"May","students":[{"name":"Zoë","pin":"0042"}]})";
    ORVRosterData roster;
    roster.ImportFromJSON(json);
    // Covers empty text, valid JSON that is no object, a cut-off text, and an object whose
    // students have the wrong type. The last carries a valid className, which must not be taken
    // over when the rest fails.
    for (const char* malformed : {"", "null", "[]", R"({"students": [)", R"({"className": "4C", "students": 7})"})
        roster.ImportFromJSON(malformed);
    EXPECT_THAT(Errors(), AllOf(SizeIs(5), Each("[ORVRosterData] Failed to parse roster JSON")));
    EXPECT_EQ(roster.ExportToJSON(), Json::Parse(json).Dump(JsonStyle::Pretty));

    // Missing fields are accepted and reset to empty, and unknown ones are ignored, so nothing of
    // the earlier roster remains.
    roster.ImportFromJSON(R"({"className": "4C", "room": 12})");
    EXPECT_EQ(roster.className + roster.createdDate, "4C");
    EXPECT_EQ(roster.StudentCount(), 0);
}

TEST_F(ORVRosterDataTest, PINsAreComparedAsTextsAndTheFirstHolderWins) {
    ORVRosterData roster;
    roster.students = {{"Ana", "01"}, {"Ben", "2"}, {"Cy", "2"}, {"Di", "01"}, {"Ed", "2"}, {"Flo", ""}};
    EXPECT_EQ(roster.GetStudentByPIN("2")->name, "Ben");
    EXPECT_FALSE(roster.IsValidPIN("1"));
    // An empty PIN is refused even though a student in the list has one.
    EXPECT_FALSE(roster.IsValidPIN(""));
    // Each PIN is listed once, in the order in which its second holder appears: "2" repeats at the
    // third student and "01" at the fourth, although "01" comes first in the list.
    EXPECT_THAT(roster.FindDuplicatePINs(), ElementsAre("2", "01"));
}

} // namespace
} // namespace Tests
