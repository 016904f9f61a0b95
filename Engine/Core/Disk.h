#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Whole files by path, for the engine and the programs that host it. Components go through the `Files`
// service, which keeps them inside the data folder.
namespace Engine {

/// Its message names the file and what the system said.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Disk {

/// Who may read what is written. The program's own files are its user's alone; `Shared` is for what is
/// meant to be handed on, such as content, and leaves it to the umask.
enum class Access { Shared, OwnerOnly };

bool IsFile(const std::string& path);

/// The folders that it makes are of mode 0700 unless shared; those that exist are left as they are.
void CreateFolder(const std::string& path, Access access = Access::OwnerOnly);
std::string Read(const std::string& path);

/// Replaces the file whole or not at all, even if the process dies midway. Creates its folder. The draft
/// beside it is a new file under a name that nobody can guess, so whatever lies there already is left alone.
void Write(const std::string& path, std::string_view bytes, Access access = Access::OwnerOnly);
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

/// The full form of `path` taken from `folder`; empty when it leads out of it, by dots or by links.
std::string PathBelow(const std::string& folder, const std::string& path);

} // namespace Disk
} // namespace Engine
