#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files by path, for the engine and the programs that host it. Components go through the `Files`
// service, which keeps them inside the data folder.
namespace Engine {

/// Its message names the file and what the system said.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// What the system said is the text of `error`, an `errno`.
    FileError(const std::string& path, int error);
};

namespace Disk {

/// Who may read what is written. The program's own files are its user's alone; `Shared` is for what is
/// meant to be handed on, such as content, and leaves it to the umask.
enum class Access { Shared, OwnerOnly };

bool IsFile(const std::string& path);

/// The folders that it makes are of mode 0700 unless shared; those that exist are left as they are.
void CreateFolder(const std::string& path, Access access = Access::OwnerOnly);
std::string Read(const std::string& path);

/// Reads a plain file of at most `largest` bytes. Anything else, such as a pipe or a device, is refused
/// without waiting on it, and so is a larger file: each throws `FileError`.
std::string ReadPlainFile(const std::string& path, std::size_t largest);

/// Replaces the file whole or not at all, even if the process dies midway. Creates its folder. The draft
/// beside it is a new file under a name that nobody can guess, so whatever lies there already is left alone.
void Write(const std::string& path, std::string_view bytes, Access access = Access::OwnerOnly);

/// The same, with the draft's names taken from `draftNames`, one call for each name tried. For tests,
/// which need to know the name beforehand.
void Write(const std::string& path, std::string_view bytes, Access access,
           const std::function<std::string()>& draftNames);

/// Writes the file whole as `Write` does, but never in place of another: false, with nothing changed,
/// when a file or a link lies at `path` already, even one that appeared a moment ago.
bool Create(const std::string& path, std::string_view bytes, Access access = Access::OwnerOnly);

/// `path` for the first of a series, and with "_2", "_3" and so on before its extension for the later ones.
std::string Numbered(const std::string& path, int number);

/// Creates the file as `Create` does under the first name of `path`'s series that is free at that moment,
/// and gives that name. Two runs that create at once take two names.
std::string CreateNumbered(const std::string& path, std::string_view bytes, Access access = Access::OwnerOnly);

void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

/// Moves a file that could not be used out of the way. If it is a plain file of this user's own, it is
/// first closed to other accounts, since what could not be read may still hold secrets.
/// The new name is the first of `to`'s series that is free, and is given; nothing that lies there is replaced.
std::string SetAside(const std::string& from, const std::string& to);

/// What a folder of the program's own files is to this user.
enum class Folder { Missing, Own, Tightened, Foreign, Exposed };

/// `Exposed` when another account could put a folder of its own in its place, through a folder above it
/// (see `ExposingFolder`), whether it exists yet or not. `Foreign` when another account owns the folder,
/// so that it could change what lies in it. One of this user's own that other accounts could write to is
/// made 0700 first, and is `Tightened`. Throws `FileError` when `path` is not a folder or cannot be examined.
Folder CheckFolder(const std::string& path);

/// The first folder above `path`, as written and as its links lead, in which another account could rename
/// or replace what lies there: one that another account owns (the superuser aside), or one that other
/// accounts may write to, unless it is the superuser's and sticky, as the shared temporary folder is. Empty
/// when there is none.
std::string ExposingFolder(const std::string& path);

/// A claim on a folder that one process at a time can hold: until it is destroyed or the process ends,
/// others that ask for one on the same folder are refused.
class FolderClaim {
public:
    /// Throws `FileError` when the folder cannot be opened.
    explicit FolderClaim(const std::string& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    /// False when another process holds a claim on the folder.
    bool IsHeld() const { return held; }

private:
    int descriptor;
    bool held;
};

/// The full form of `path` taken from `folder`; empty when it leads out of it, by dots or by links.
std::string PathBelow(const std::string& folder, const std::string& path);

} // namespace Disk
} // namespace Engine
