#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Disk.h"
#include "Engine/Scene/Service.h"

namespace Engine {

/// The application's data folder. A path is relative to it, or a full path inside it. Whatever fails,
/// including a path that leads out of the folder, throws `FileError`.
///
/// A data folder that another account owns is not used, since that account could put anything in it; the
/// first use says so. One of this user's own that others could write to is closed to them, with a warning.
class Files final : public Service {
public:
    std::string FullPath(const std::string& path) const;

    // These two never throw.
    bool Exists(const std::string& path) const;
    bool HasFolder(const std::string& path) const;

    /// `path` if it is free; otherwise with "_2", "_3" and so on before its extension.
    std::string UnusedPath(const std::string& path) const;

    void CreateFolder(const std::string& path) const { Disk::CreateFolder(FullPath(path)); }
    std::string Read(const std::string& path) const { return Disk::Read(FullPath(path)); }

    /// Replaces the file whole or not at all, and creates its folder.
    void Write(const std::string& path, std::string_view text) const { Disk::Write(FullPath(path), text); }
    void Append(const std::string& path, std::string_view text) const { Disk::Append(FullPath(path), text); }

    /// A file that is not there is no failure.
    void Delete(const std::string& path) const;

    /// Writes under the first name of `UnusedPath`'s series that is free at that moment, so that nothing is
    /// replaced, not even a file that another run has just written; gives the full path.
    std::string WriteNew(const std::string& path, std::string_view text) const;

    /// Moves an unreadable file out of the way of the next save, closed to other accounts, under a name
    /// that no earlier one took, and gives its new path.
    std::string KeepAside(const std::string& path) const;

private:
    /// Empty when `path` is not inside the folder or the folder is not to be used.
    std::string Resolve(const std::string& path) const;
    /// Why the folder is not to be used, as a `FileError` would say it; empty when it may be.
    std::string FolderProblem() const;

    mutable bool reported = false; ///< That the folder is not to be used.
};

} // namespace Engine
