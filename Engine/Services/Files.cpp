/*
 * Puts each file operation behind two checks: that the data folder may be used, and that the path
 * stays inside it. Operations that may throw go through `FullPath`; questions go through
 * `Resolve`, which turns the same refusals into an empty path. Both ask `FolderProblem` anew on
 * each call.
 */
#include "Engine/Services/Files.h"

#include <filesystem>
#include <utility>

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

const std::string& DataFolder() { return World::Current().settings.dataFolder; }

} // namespace

std::string Files::FullPath(const std::string& path) const {
    if (std::string problem = FolderProblem(); !problem.empty()) throw FileError(problem);
    std::string full = Disk::PathBelow(DataFolder(), path);
    if (full.empty()) throw FileError(path + ": not a place inside the data folder");
    return full;
}

bool Files::Exists(const std::string& path) const { return Disk::IsFile(Resolve(path)); }

bool Files::HasFolder(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_directory(Resolve(path), error);
}

// Reserves nothing: another process may take the name before the caller writes. `WriteNew` picks
// and creates in one go.
std::string Files::UnusedPath(const std::string& path) const {
    int number = 1;
    while (Exists(Disk::Numbered(path, number))) ++number;
    return Disk::Numbered(path, number);
}

void Files::Delete(const std::string& path) const {
    std::error_code error;
    std::filesystem::remove(FullPath(path), error);
    // `remove` sets no error for a missing file, so only real failures get here.
    if (error) throw FileError(path + ": " + error.message());
}

std::string Files::WriteNew(const std::string& path, std::string_view text) const {
    return Disk::CreateNumbered(FullPath(path), text);
}

std::string Files::KeepAside(const std::string& path) const {
    const std::string aside = path + ".unreadable";
    const std::string taken = Disk::SetAside(FullPath(path), FullPath(aside));
    // Joins the folder as the caller wrote it to the name actually taken, so a relative `path`
    // gives a relative result.
    return std::filesystem::path(aside).replace_filename(std::filesystem::path(taken).filename());
}

std::string Files::Resolve(const std::string& path) const {
    return FolderProblem().empty() ? Disk::PathBelow(DataFolder(), path) : std::string();
}

std::string Files::FolderProblem() const {
    const std::string& folder = DataFolder();
    std::string problem;
    try {
        const Disk::Folder found = Disk::CheckFolder(folder);
        if (found == Disk::Folder::Foreign) problem = folder + ": another account's folder";
        if (found == Disk::Folder::Exposed)
            problem =
                folder + ": another account could put a folder in its place, through " + Disk::ExposingFolder(folder);
        // A tightened folder leaves `problem` empty and stays in use; only the other two findings
        // refuse it.
        if (found == Disk::Folder::Tightened)
            LogWarning("The data folder {0} was open to changes by other accounts; it is now of mode 0700", folder);
    } catch (const FileError& error) {
        problem = error.what();
    }
    // Marked before it is logged: a catcher of the log writes here, and must not report it a second time.
    if (!problem.empty() && !std::exchange(reported, true)) LogError("The data folder is not used: {0}", problem);
    return problem;
}

} // namespace Engine
