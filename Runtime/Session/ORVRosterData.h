#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Lists.h"
#include "Engine/Types/Type.h"

namespace ORV {

/// The students of one class with their PINs, as the instructor wrote them.
class ORVRosterData final : public Engine::Asset {
public:
    struct StudentEntry {
        std::string name;
        std::string pin; ///< Any text, compared exactly.

        static void Describe(Engine::Type<StudentEntry>& type);
    };

    std::string className;
    std::string createdDate;
    std::vector<StudentEntry> students;

    /// The first student with this PIN, or null. An empty PIN is nobody's.
    const StudentEntry* GetStudentByPIN(const std::string& pin) const;
    bool IsValidPIN(const std::string& pin) const { return GetStudentByPIN(pin) != nullptr; }
    std::vector<std::string> GetAllStudentNames() const;
    int StudentCount() const { return Engine::CountOf(students); }

    /// Replaces the whole roster, or, when the text is malformed, nothing.
    void ImportFromJSON(const std::string& json);
    std::string ExportToJSON() const;

    /// Each once, in the order of their second occurrences.
    std::vector<std::string> FindDuplicatePINs() const;

    static void Describe(Engine::Type<ORVRosterData>& type);
};

} // namespace ORV
