#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Singleton.h"

namespace ORV {

/// Knows who is using the headset, and keeps students' PINs from one run to the next. A PIN is clear
/// only in memory: it is stored protected, bound to its student and to the place where it lies, and never
/// logged. A stored PIN that cannot be revealed counts as none, but is kept as it lies, so that it opens
/// again once its key is back.
///
/// PINs of the earlier protected form, bound to nothing, are read and bound once. A file that holds only
/// bound PINs is marked so (a version in the PIN map, a preference beside the PINs), and in a marked file
/// a PIN of the earlier form is refused: it can only have been put there from elsewhere.
class ORVUsernameManager final : public Engine::Singleton<ORVUsernameManager> {
public:
    std::string defaultStudentName = "student";
    bool enableLogging = true;

    /// Keeps only ASCII letters, digits, blanks, underscores and hyphens, which may leave nothing. A
    /// blank name stands for the default one.
    void SetStudentName(const std::string& name);
    std::string GetStudentName();

    /// Never makes one up: an empty answer means that the caller must fetch it from the service.
    std::string GetOrCreatePINForStudent(const std::string& studentName);
    std::string GetOrCreatePIN() { return GetOrCreatePINForStudent(GetStudentName()); }

    /// The name is used as given, not cleaned.
    void SetPINForStudent(const std::string& studentName, const std::string& pin);

    /// The stored PINs stay.
    void ClearCurrentStudent();
    void ClearAllStudentData();

    std::vector<std::string> GetAllStudents() const { return studentPINMap.Keys(); }

    static void Describe(Engine::Type<ORVUsernameManager>& type);

private:
    void OnSetUp() override;
    void OnApplicationQuit() override { SavePINMap(); }

    bool IsCurrentStudent(const std::string& name) const;
    void ForgetCurrentStudent();
    std::string FindPIN(const std::string& name);

    void LoadPINMap();
    void SavePINMap();
    void ProtectClearPreferences() const;
    void WritePreference(const std::string& key, const std::string& pin) const;
    /// Marks the preferences once every PIN in them is of the bound form.
    void MarkBoundPreferences() const;
    /// `context` is where the value was found; `bound`, that the earlier form is refused there.
    std::optional<std::string> ReadPIN(const std::string& stored, const std::string& name, const std::string& context,
                                       bool bound) const;

    Engine::Logger Log() const { return {enableLogging, "[UsernameManager] "}; }

    std::string currentStudentName;
    std::string nameBeforeCleaning; ///< Empty unless cleaning changed the current student's name.
    std::string currentStudentPIN;
    Engine::OrderedMap<std::string> studentPINMap;
    /// As they lie in the file, by student: the PINs that could not be revealed, to be saved unchanged.
    Engine::OrderedMap<std::string> unopenedPINs;
    bool mapFileUnreadable = false;
    bool mapFileBound = false; ///< The file is marked as holding only bound PINs.
};

} // namespace ORV
