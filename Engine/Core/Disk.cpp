#include "Engine/Core/Disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine::Disk {
namespace {

namespace fs = std::filesystem;

constexpr int kDraftAttempts = 100;

mode_t FileMode(Access access) { return access == Access::Shared ? 0666 : 0600; }
mode_t FolderMode(Access access) { return access == Access::Shared ? 0777 : 0700; }

[[noreturn]] void Fail(const std::string& path, int error = errno) {
    throw FileError(path + ": " + std::generic_category().message(error));
}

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
            const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (descriptor >= 0) return OpenFile(Adopt{}, name, descriptor);
            if (errno != EEXIST) Fail(name);
        }
        Fail(name, EEXIST);
    }

    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count > 0) bytes.append(block.data(), count);
            else if (errno != EINTR) Fail(path);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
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
    return fmt::format("{}.{:016x}.partial", path, salt);
}

} // namespace

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void CreateFolder(const std::string& path, Access access) {
    fs::path made;
    for (const fs::path& part : fs::absolute(path).lexically_normal()) {
        made /= part;
        if (part.empty() || mkdir(made.c_str(), FolderMode(access)) == 0 || errno == EEXIST) continue;
        Fail(made.string());
    }
    std::error_code error;
    if (!fs::is_directory(path, error)) Fail(path, error ? error.value() : ENOTDIR);
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Write(const std::string& path, std::string_view bytes, Access access) {
    const std::string folder = fs::absolute(path).parent_path();
    CreateFolder(folder, access);
    std::string draft;
    const OpenFile file = OpenFile::Create([&] { return DraftName(path); }, FileMode(access), draft);
    try {
        file.WriteAll(bytes);
        file.Sync();
        Rename(draft, path);
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(); // So that the rename, too, outlasts a power cut.
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, FileMode(Access::OwnerOnly)).WriteAll(bytes);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

std::string PathBelow(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.find('\0') != std::string::npos) return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(folder), error);
    if (error) return {};
    const fs::path full = fs::weakly_canonical(root / path, error);
    const fs::path relative = full.lexically_relative(root);
    return error || relative.empty() || *relative.begin() == ".." ? std::string() : full.string();
}

} // namespace Engine::Disk
