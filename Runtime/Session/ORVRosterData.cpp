/*
 * Looks students up by PIN and converts the roster to and from JSON. Import and export go through
 * the same record, so exported text has the form that import reads. PINs are compared as text both
 * in the lookup and in the search for duplicates, so "0042" and "42" are different PINs.
 */
#include "Runtime/Session/ORVRosterData.h"

#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Types/Records.h"

namespace ORV {

using namespace Engine;

namespace {

/// The import and export format.
struct RosterJSON {
    std::string className;
    std::string createdDate;
    std::vector<ORVRosterData::StudentEntry> students;

    static void Describe(Type<RosterJSON>& type) {
        type.Field("className", &RosterJSON::className);
        type.Field("createdDate", &RosterJSON::createdDate);
        type.Field("students", &RosterJSON::students);
    }
};

} // namespace

void ORVRosterData::StudentEntry::Describe(Type<StudentEntry>& type) {
    type.Field("name", &StudentEntry::name);
    type.Field("pin", &StudentEntry::pin);
}

// The result points into `students`, so it holds only until that list changes, for instance
// through an import.
const ORVRosterData::StudentEntry* ORVRosterData::GetStudentByPIN(const std::string& pin) const {
    const auto student = std::ranges::find(students, pin, &StudentEntry::pin);
    // A student entered without a PIN has an empty one, which an empty search would otherwise
    // match.
    return pin.empty() || student == students.end() ? nullptr : &*student;
}

std::vector<std::string> ORVRosterData::GetAllStudentNames() const { return NamesOf(students); }

void ORVRosterData::ImportFromJSON(const std::string& json) {
    RosterJSON roster;
    try {
        // Parsed into a local record, so a failure part of the way through leaves the present
        // roster untouched.
        roster = FromJson<RosterJSON>(json);
    } catch (const JsonError&) {
        return LogError("[ORVRosterData] Failed to parse roster JSON");
    }
    className = std::move(roster.className);
    createdDate = std::move(roster.createdDate);
    students = std::move(roster.students);
    // Reads the members, since the local record's contents have been moved out by now.
    LogInfo("[ORVRosterData] Imported roster '{0}' with {1} students", className, StudentCount());
}

std::string ORVRosterData::ExportToJSON() const { return ToJson(RosterJSON{className, createdDate, students}); }

std::vector<std::string> ORVRosterData::FindDuplicatePINs() const {
    std::unordered_map<std::string, int> occurrences;
    std::vector<std::string> duplicates;
    for (const StudentEntry& student : students) {
        // Adding at exactly the second occurrence keeps a third from adding it again: 11, 22, 22,
        // 11, 11 gives 22, 11. Empty PINs are counted too.
        if (++occurrences[student.pin] == 2) duplicates.push_back(student.pin);
    }
    return duplicates;
}

void ORVRosterData::Describe(Type<ORVRosterData>& type) {
    using Self = ORVRosterData;
    type.Menu("ORV/Roster Data", "ORVRosterData");
    type.Field("className", &Self::className).Tooltip("Name of the class or section");
    type.Field("createdDate", &Self::createdDate).Tooltip("When the roster was created, as free text");
    type.Field("students", &Self::students).Tooltip("The students with their PINs");
    type.Property("StudentCount", &Self::StudentCount);

    type.Operation("GetStudentByPIN", &Self::GetStudentByPIN);
    type.Operation("IsValidPIN", &Self::IsValidPIN);
    type.Operation("GetAllStudentNames", &Self::GetAllStudentNames);
    type.Operation("ImportFromJSON", &Self::ImportFromJSON);
    type.Operation("ExportToJSON", &Self::ExportToJSON);
    type.Operation("FindDuplicatePINs", &Self::FindDuplicatePINs);
}

} // namespace ORV
