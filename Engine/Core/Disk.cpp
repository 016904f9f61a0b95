/*
 * Reads, writes, moves and checks files through POSIX calls, and reports most failures as
 * FileError. Write, Create and CreateNumbered share WriteWhole, which fills a new draft beside the
 * target, syncs it, moves it to its final name and then syncs the folder. Numbered series go
 * through FirstFree, which tries names until one can be taken. The folder checks judge owners and
 * mode bits, and FolderClaim holds a lock for as long as it lives.
 */
#include "Engine/Core/Disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace Engine {

FileError::FileError(const std::string& path, int error)
    : std::runtime_error(path + ": " + std::generic_category().message(error)) {}

namespace Disk {
namespace {

namespace fs = std::filesystem;

constexpr int kDraftAttempts = 100;
constexpr int kLongestSeries = 100000; ///< Names of one series tried before giving up.

// These are upper bounds: the umask can take bits away when the file or folder is made.
mode_t FileMode(Access access) { return access == Access::Shared ? 0666 : 0600; }
mode_t FolderMode(Access access) { return access == Access::Shared ? 0777 : 0700; }

// The default reads errno at the moment of the call, so a close or unlink in between could replace
// the cause; callers that must close first save it.
[[noreturn]] void Fail(const std::string& path, int error = errno) { throw FileError(path, error); }

// Owns one descriptor and closes it when destroyed. Copying is off, since two owners would close
// the same number twice. O_CLOEXEC keeps the descriptor from programs that this process starts.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0666)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) Fail(path);
    }

    /// A file that did not exist before, under the name that `nameOf` gives; another name is tried when
    /// the first is taken. `name` becomes the one that was made.
    template <class Name>
    static OpenFile Create(Name nameOf, mode_t mode, std::string& name) {
        for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
            name = nameOf();
            // O_EXCL makes the open fail when anything, even a dangling link, has the name, so the
            // draft is sure to be new.
            const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (descriptor >= 0) return OpenFile(Adopt{}, name, descriptor);
            // Only a taken name is worth another try; a full disk or a missing right would fail
            // again.
            if (errno != EEXIST) Fail(name);
        }
        Fail(name, EEXIST);
    }

    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Stops after `largest` bytes.
    std::string ReadAll(std::size_t largest = std::string().max_size()) const {
        std::string bytes;
        std::array<char, 16384> block{};
        while (bytes.size() < largest) {
            // A read may give fewer bytes than asked, so only a count of 0 means the end. An
            // interrupted call is repeated.
            const ssize_t count = read(descriptor, block.data(), std::min(block.size(), largest - bytes.size()));
            if (count == 0) break;
            if (count > 0) bytes.append(block.data(), count);
            else if (errno != EINTR) Fail(path);
        }
        return bytes;
    }

    bool IsPlain() const {
        struct stat found {};
        // Asks the open descriptor, not the path, so the answer holds for the very file that is
        // read afterwards.
        if (fstat(descriptor, &found) != 0) Fail(path);
        return S_ISREG(found.st_mode);
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            // A write may take only part of the bytes; the rest goes out on the next round.
            if (count >= 0) bytes.remove_prefix(count);
            else if (errno != EINTR) Fail(path);
        }
    }

    void Sync() const {
        if (fsync(descriptor) != 0) Fail(path);
    }

private:
    struct Adopt {};
    OpenFile(Adopt, std::string path, int descriptor) : path(std::move(path)), descriptor(descriptor) {}

    std::string path;
    int descriptor;
};

/// A name beside `path` that no other process can foretell.
std::string DraftName(const std::string& path) {
    std::uint64_t salt = 0;
    if (getrandom(&salt, sizeof salt, 0) != sizeof salt) Fail(path);
    // The draft lies in the target's own folder, so the final rename stays within one file system.
    return fmt::format("{}.{:016x}.partial", path, salt);
}

} // namespace

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void CreateFolder(const std::string& path, Access access) {
    fs::path made;
    // For "/a/b" this tries "/", "/a" and "/a/b" in turn. A trailing slash gives an empty last
    // part, which is skipped.
    for (const fs::path& part : fs::absolute(path).lexically_normal()) {
        made /= part;
        if (part.empty() || mkdir(made.c_str(), FolderMode(access)) == 0 || errno == EEXIST) continue;
        Fail(made.string());
    }
    std::error_code error;
    // mkdir also says EEXIST for a plain file, so the end result is checked once more.
    if (!fs::is_directory(path, error)) Fail(path, error ? error.value() : ENOTDIR);
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::string ReadPlainFile(const std::string& path, std::size_t largest) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsPlain()) throw FileError(path + ": not a plain file");
    // One byte beyond the limit tells a full file from one too large: with a limit of 10, reading
    // 11 bytes means refusal.
    std::string bytes = file.ReadAll(largest + 1);
    if (bytes.size() > largest) throw FileError(fmt::format("{}: larger than {} bytes", path, largest));
    return bytes;
}

/// Renames unless the new name is taken: false then, with nothing changed.
bool RenameIfFree(const std::string& from, const std::string& to) {
    // The kernel checks and renames in one step, so no file can appear in between and be
    // overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) Fail(to);
    // A file system that cannot rename without replacing can still link: the new name is made or not.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        Fail(to);
    }
    // Both names lead to the same file at this point; dropping the old one completes the move.
    unlink(from.c_str());
    return true;
}

/// The first name of `path`'s series for which `take` succeeds.
template <class Take>
std::string FirstFree(const std::string& path, Take take) {
    // `take` must claim the name itself and not merely look, or another process could get it
    // first.
    for (int number = 1; number <= kLongestSeries; ++number) {
        if (std::string name = Numbered(path, number); take(name)) return name;
    }
    Fail(path, EEXIST);
}

/// Gives the draft the final name, unless `replace` is off and the name is taken.
bool Place(const std::string& draft, const std::string& path, bool replace) {
    if (!replace) return RenameIfFree(draft, path);
    Rename(draft, path);
    return true;
}

bool WriteWhole(const std::string& path, std::string_view bytes, Access access,
                const std::function<std::string()>& draftNames, bool replace) {
    const std::string folder = fs::absolute(path).parent_path();
    CreateFolder(folder, access);
    std::string draft;
    const OpenFile file = OpenFile::Create(draftNames, FileMode(access), draft);
    try {
        file.WriteAll(bytes);
        // The bytes must reach the disk before the rename does, or a power cut could leave the
        // final name on an incomplete file.
        file.Sync();
        if (!Place(draft, path, replace)) {
            unlink(draft.c_str());
            return false;
        }
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(); // So that the new name, too, outlasts a power cut.
        return true;
    } catch (const FileError&) {
        // If only the folder's sync failed, the draft has been renamed already: this finds nothing
        // to remove, and the new file stays.
        unlink(draft.c_str());
        throw;
    }
}

void Write(const std::string& path, std::string_view bytes, Access access) {
    Write(path, bytes, access, [&] { return DraftName(path); });
}

void Write(const std::string& path, std::string_view bytes, Access access,
           const std::function<std::string()>& draftNames) {
    WriteWhole(path, bytes, access, draftNames, true);
}

bool Create(const std::string& path, std::string_view bytes, Access access) {
    const auto draftNames = [&] { return DraftName(path); };
    return WriteWhole(path, bytes, access, draftNames, false);
}

std::string Numbered(const std::string& path, int number) {
    if (number <= 1) return path;
    const std::string extension = fs::path(path).extension();
    // Only the last extension counts: "a.tar.gz" with 2 gives "a.tar_2.gz", and ".profile", which
    // has none, gives ".profile_2".
    return fmt::format("{}_{}{}", path.substr(0, path.size() - extension.size()), number, extension);
}

std::string CreateNumbered(const std::string& path, std::string_view bytes, Access access) {
    return FirstFree(path, [&](const std::string& name) {
        std::error_code error; // A name that is plainly taken costs no draft.
        // symlink_status does not follow links, so a dangling link counts as taken. Create still
        // has the last word.
        return !fs::exists(fs::symlink_status(name, error)) && Create(name, bytes, access);
    });
}

void Append(const std::string& path, std::string_view bytes) {
    // O_APPEND puts each write at the current end of the file, and O_NOFOLLOW refuses a link as
    // the last part of the path. The folder must exist.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, FileMode(Access::OwnerOnly)).WriteAll(bytes);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

std::string SetAside(const std::string& from, const std::string& to) {
    const int descriptor = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A file that cannot be opened, such as a link or one without read permission, is still moved
    // below, with its mode unchanged.
    if (descriptor >= 0) {
        struct stat found {};
        const bool own = fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == geteuid();
        const bool closed = !own || fchmod(descriptor, FileMode(Access::OwnerOnly)) == 0;
        // Saved because close may change errno.
        const int error = errno;
        close(descriptor);
        if (!closed) Fail(from, error);
    }
    return FirstFree(to, [&](const std::string& name) { return RenameIfFree(from, name); });
}

Folder CheckFolder(const std::string& path) {
    if (!ExposingFolder(path).empty()) return Folder::Exposed;
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return Folder::Missing;
        Fail(path);
    }
    struct stat found {};
    const bool examined = fstat(descriptor, &found) == 0;
    const bool others = examined && (found.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool foreign = examined && found.st_uid != geteuid();
    // fchmod runs only for this user's own folder that others may write to: 0775 becomes 0700,
    // while 0755 stays as it is.
    const bool closed = !examined || foreign || !others || fchmod(descriptor, FolderMode(Access::OwnerOnly)) == 0;
    const int error = errno;
    close(descriptor);
    if (!examined || !closed) Fail(path, error);
    return foreign ? Folder::Foreign : others ? Folder::Tightened : Folder::Own;
}

std::string ExposingFolder(const std::string& path) {
    std::error_code error;
    const fs::path written = fs::absolute(path, error).lexically_normal();
    const fs::path resolved = fs::weakly_canonical(written, error);
    for (const fs::path& start : {written, resolved}) {
        // Starts above the path itself: for "/a/b/c" it examines "/a/b", "/a" and "/".
        for (fs::path folder = start.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            struct stat found {};
            // A link's own mode means nothing: the folder that holds it is the next one examined.
            if (lstat(folder.c_str(), &found) == 0 && !S_ISLNK(found.st_mode)) {
                const bool trusted = found.st_uid == 0 || found.st_uid == geteuid();
                const bool shared = (found.st_mode & (S_IWGRP | S_IWOTH)) != 0;
                // In a sticky folder, users can rename or remove only their own entries, unless
                // they own the folder. A superuser's folder of mode 1777 therefore passes, and one
                // of 0777 does not.
                const bool guarded = (found.st_mode & S_ISVTX) != 0 && found.st_uid == 0;
                if (!trusted || (shared && !guarded)) return folder.string();
            }
            // The parent of the root is the root again, so the loop would not end without this.
            if (folder == folder.root_path()) break;
        }
    }
    return {};
}

FolderClaim::FolderClaim(const std::string& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), held(false) {
    if (descriptor < 0) Fail(folder);
    while (!held) {
        held = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        // EWOULDBLOCK means that the lock is held elsewhere, which is an answer and not an error:
        // `held` stays false.
        if (held || errno == EWOULDBLOCK) break;
        if (errno != EINTR) {
            const int error = errno;
            // A destructor does not run for an object whose constructor throws, so the descriptor
            // is closed here.
            close(descriptor);
            Fail(folder, error);
        }
    }
}

// Closing the descriptor also gives up the flock lock.
FolderClaim::~FolderClaim() { close(descriptor); }

std::string PathBelow(const std::string& folder, const std::string& path) {
    // System calls stop at a null character, so they would see a shorter path than the one checked
    // here.
    if (folder.empty() || path.find('\0') != std::string::npos) return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(folder), error);
    if (error) return {};
    // An absolute `path` replaces the root in this join, and is then judged by the same test.
    const fs::path full = fs::weakly_canonical(root / path, error);
    const fs::path relative = full.lexically_relative(root);
    // Below "/data", "a/../b" gives "/data/b", while "../x" is "../x" relative to the root and is
    // refused.
    return error || relative.empty() || *relative.begin() == ".." ? std::string() : full.string();
}

} // namespace Disk
} // namespace Engine
