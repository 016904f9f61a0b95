#include "Runtime/Session/ORVUsernameManager.h"

#include "Engine/Core/Regex.h"
#include "Engine/Core/Text.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyStore.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Types/Records.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr const char* PREFS_CURRENT_STUDENT = "ORV_CurrentStudent";
constexpr const char* PREFS_STUDENT_PIN_PREFIX = "ORV_PIN_";
constexpr const char* PIN_MAP_FILENAME = "orv_student_pins.json";
constexpr const char* PREFS_PIN_VERSION = "ORV_PINVersion";

/// Of a file or a store of preferences whose PINs are all bound to their places. An unmarked one may hold
/// PINs of the earlier form, or none but clear ones.
constexpr int kBoundVersion = 2;
constexpr int kEarlierVersion = 1;

struct StudentPINEntry {
    std::string studentName;
    std::string pin; ///< Protected; clear in old files.

    static void Describe(Type<StudentPINEntry>& type) {
        type.Field("studentName", &StudentPINEntry::studentName);
        type.Field("pin", &StudentPINEntry::pin);
    }
};

struct StudentPINMapData {
    int version = 0; ///< Missing in files of earlier versions.
    std::optional<std::vector<StudentPINEntry>> entries;

    static void Describe(Type<StudentPINMapData>& type) {
        type.Field("version", &StudentPINMapData::version);
        type.Field("entries", &StudentPINMapData::entries);
    }
};

std::string CleanName(const std::string& name) { return Trim(Regex("[^a-zA-Z0-9 _-]").ReplaceAll(name, "")); }

std::string PreferenceKeyOf(const std::string& studentName) { return PREFS_STUDENT_PIN_PREFIX + studentName; }

// Where a protected PIN lies, and whose it is: a value moved to another student or place reveals nothing.
std::string MapEntryContext(const std::string& studentName) { return "PIN map entry:" + studentName; }
std::string PreferenceContext(const std::string& key) { return std::string("preference:") + key; }

bool ArePreferencesBound() { return ParseInt(Use<Preferences>().Get(PREFS_PIN_VERSION)).value_or(0) >= kBoundVersion; }

} // namespace

void ORVUsernameManager::SetStudentName(const std::string& name) {
    currentStudentName = IsBlank(name) ? defaultStudentName : CleanName(name);
    nameBeforeCleaning = IsBlank(name) || name == currentStudentName ? "" : name;
    currentStudentPIN.clear();
    Use<Preferences>().Set(PREFS_CURRENT_STUDENT, currentStudentName);
    Use<Preferences>().Save();
    Log().Info("Student name set: {0}", currentStudentName);
}

std::string ORVUsernameManager::GetStudentName() {
    if (currentStudentName.empty()) {
        const Preferences& saved = Use<Preferences>();
        currentStudentName = saved.Has(PREFS_CURRENT_STUDENT) ? saved.Get(PREFS_CURRENT_STUDENT) : defaultStudentName;
    }
    return currentStudentName;
}

std::string ORVUsernameManager::GetOrCreatePINForStudent(const std::string& studentName) {
    // An empty name is the current student's own when cleaning has left nothing of it.
    const bool meansDefault = studentName.empty() && (!currentStudentName.empty() || nameBeforeCleaning.empty());
    const std::string name = meansDefault ? defaultStudentName : studentName;
    if (!currentStudentPIN.empty() && name == currentStudentName) return currentStudentPIN;

    std::string pin = FindPIN(name);
    if (!pin.empty() && IsCurrentStudent(name)) currentStudentPIN = pin;
    return pin;
}

void ORVUsernameManager::SetPINForStudent(const std::string& studentName, const std::string& pin) {
    if (studentName.empty() || pin.empty()) return Log().Error("Cannot set PIN with empty student name or PIN");
    studentPINMap[studentName] = pin;
    if (IsCurrentStudent(studentName)) currentStudentPIN = pin;
    WritePreference(PreferenceKeyOf(studentName), pin);
    Use<Preferences>().Save();
    SavePINMap();
    Log().Info("Manually set PIN for {0}", studentName);
}

void ORVUsernameManager::ClearCurrentStudent() {
    ForgetCurrentStudent();
    Log().Info("Cleared current student");
}

void ORVUsernameManager::ClearAllStudentData() {
    for (const std::string& name : GetAllStudents()) Use<Preferences>().Delete(PreferenceKeyOf(name));
    studentPINMap.Clear();
    unopenedPINs.Clear();
    ForgetCurrentStudent();
    try {
        Use<Files>().Delete(PIN_MAP_FILENAME);
        Log().Info("Cleared ALL student data");
    } catch (const FileError& error) {
        Log().Error("Failed to delete PIN map: {0}", error.what());
    }
}

void ORVUsernameManager::Describe(Type<ORVUsernameManager>& type) {
    using Self = ORVUsernameManager;
    type.Field("defaultStudentName", &Self::defaultStudentName).Tooltip("Name used when none is entered");
    type.Field("enableLogging", &Self::enableLogging).Tooltip("Write information messages to the log");
    type.State("currentStudentName", &Self::currentStudentName);

    type.Operation("SetStudentName", &Self::SetStudentName);
    type.Operation("GetStudentName", &Self::GetStudentName);
    type.Operation("GetOrCreatePINForStudent", &Self::GetOrCreatePINForStudent);
    type.Operation("GetOrCreatePIN", &Self::GetOrCreatePIN);
    type.Operation("SetPINForStudent", &Self::SetPINForStudent);
    type.Operation("ClearCurrentStudent", &Self::ClearCurrentStudent);
    type.Operation("ClearAllStudentData", &Self::ClearAllStudentData);
    type.Operation("GetAllStudents", &Self::GetAllStudents);
}

void ORVUsernameManager::OnSetUp() {
    LoadPINMap();
    ProtectClearPreferences();
    currentStudentName = Use<Preferences>().Get(PREFS_CURRENT_STUDENT);
}

bool ORVUsernameManager::IsCurrentStudent(const std::string& name) const {
    if (name == currentStudentName) return true;
    // Different names can clean to the same text, so the one that was given decides where it is known.
    if (!nameBeforeCleaning.empty()) return name == nameBeforeCleaning;
    return !currentStudentName.empty() && CleanName(name) == currentStudentName;
}

void ORVUsernameManager::ForgetCurrentStudent() {
    currentStudentName.clear();
    nameBeforeCleaning.clear();
    currentStudentPIN.clear();
    Use<Preferences>().Delete(PREFS_CURRENT_STUDENT);
    Use<Preferences>().Save();
}

std::string ORVUsernameManager::FindPIN(const std::string& name) {
    if (const std::string* pin = studentPINMap.Find(name)) {
        Log().Info("Retrieved existing PIN for {0}", name);
        return *pin;
    }
    const std::string key = PreferenceKeyOf(name);
    const auto pin = Use<Preferences>().Has(key)
                         ? ReadPIN(Use<Preferences>().Get(key), name, PreferenceContext(key), ArePreferencesBound())
                         : std::nullopt;
    if (pin) {
        Log().Info("Retrieved PIN for {0} from the preferences store", name);
        return studentPINMap[name] = *pin;
    }
    Log().Info("No local PIN found for {0} - needs API fetch", name);
    return "";
}

void ORVUsernameManager::LoadPINMap() {
    if (!Use<Files>().Exists(PIN_MAP_FILENAME)) return;
    StudentPINMapData stored;
    try {
        stored = FromJson<StudentPINMapData>(Use<Files>().Read(PIN_MAP_FILENAME));
    } catch (const std::runtime_error& error) {
        Log().Error("Failed to load PIN map: {0}", error.what());
    }
    mapFileUnreadable = !stored.entries;
    if (mapFileUnreadable) return;

    studentPINMap.Clear();
    unopenedPINs.Clear();
    mapFileBound = stored.version >= kBoundVersion;
    bool hasEarlierForm = false;
    for (const auto& [name, value] : *stored.entries) {
        const auto pin = ReadPIN(value, name, MapEntryContext(name), mapFileBound);
        if (pin) {
            studentPINMap[name] = *pin;
            unopenedPINs.Remove(name);
        } else {
            studentPINMap.Remove(name);
            unopenedPINs[name] = value;
        }
        hasEarlierForm |= pin && !KeyStore::IsCurrent(value);
    }
    Log().Info("Loaded {0} student PINs from file", studentPINMap.size());
    if (hasEarlierForm) SavePINMap(); // So that a clear or unbound PIN is read from it only once.
}

void ORVUsernameManager::SavePINMap() {
    if (!IsInstance()) return; // Only the registered store has read the file.
    try {
        std::vector<StudentPINEntry> entries;
        for (const auto& [name, pin] : studentPINMap)
            entries.push_back({name, Use<KeyStore>().Protect(pin, MapEntryContext(name))});
        bool bound = true;
        for (const auto& [name, sealed] : unopenedPINs) {
            if (studentPINMap.Contains(name)) continue; // A PIN stored since takes its place.
            entries.push_back({name, sealed});
            bound &= KeyStore::IsCurrent(sealed);
        }
        bound |= mapFileBound; // What was refused in a marked file is kept, but refused again.

        const Files& files = Use<Files>();
        if (mapFileUnreadable && files.Exists(PIN_MAP_FILENAME))
            Log().Warning("Kept the unreadable PIN map as {0}", files.KeepAside(PIN_MAP_FILENAME));
        mapFileUnreadable = false;
        files.Write(PIN_MAP_FILENAME,
                    ToJson(StudentPINMapData{bound ? kBoundVersion : kEarlierVersion, std::move(entries)}));
        mapFileBound = bound;
        Log().Info("Saved {0} student PINs to file", studentPINMap.size());
    } catch (const FileError& error) {
        Log().Error("Failed to save PIN map: {0}", error.what());
    }
}

/// The preferences are saved as a whole, so any save would write an old clear PIN out again. A PIN of the
/// earlier protected form is bound to its key as well, unless the preferences are marked; one that cannot
/// be revealed stays as it is.
void ORVUsernameManager::ProtectClearPreferences() const {
    Preferences& preferences = Use<Preferences>();
    const bool bound = ArePreferencesBound();
    for (const std::string& key : preferences.Keys()) {
        const std::string value = preferences.Get(key);
        if (!key.starts_with(PREFS_STUDENT_PIN_PREFIX) || KeyStore::IsCurrent(value)) continue;
        if (bound && KeyStore::IsProtected(value)) continue; // Put there from elsewhere: it stays refused.
        const auto pin = KeyStore::IsProtected(value) ? Use<KeyStore>().Reveal(value, PreferenceContext(key)) : value;
        if (pin) WritePreference(key, *pin);
    }
    MarkBoundPreferences();
    preferences.Save();
}

void ORVUsernameManager::WritePreference(const std::string& key, const std::string& pin) const {
    try {
        Use<Preferences>().Set(key, Use<KeyStore>().Protect(pin, PreferenceContext(key)));
        MarkBoundPreferences();
    } catch (const FileError& error) {
        Log().Error("Failed to protect {0}: {1}", key, error.what());
    }
}

void ORVUsernameManager::MarkBoundPreferences() const {
    Preferences& preferences = Use<Preferences>();
    if (ArePreferencesBound()) return;
    bool hasPINs = false;
    for (const std::string& key : preferences.Keys()) {
        if (!key.starts_with(PREFS_STUDENT_PIN_PREFIX)) continue;
        if (!KeyStore::IsCurrent(preferences.Get(key))) return;
        hasPINs = true;
    }
    if (hasPINs) preferences.Set(PREFS_PIN_VERSION, Engine::ToText(kBoundVersion));
}

std::optional<std::string> ORVUsernameManager::ReadPIN(const std::string& stored, const std::string& name,
                                                       const std::string& context, bool bound) const {
    if (!KeyStore::IsProtected(stored)) return stored;
    std::optional<std::string> pin =
        bound && !KeyStore::IsCurrent(stored) ? std::nullopt : Use<KeyStore>().Reveal(stored, context);
    if (!pin) Log().Error("The stored PIN of {0} can no longer be decrypted and is ignored", name);
    return pin;
}

} // namespace ORV
