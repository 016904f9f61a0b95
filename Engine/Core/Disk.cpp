#include "Engine/Core/Disk.h"

#include <fcntl.h>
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

[[noreturn]] void Fail(const std::string& path, int error = errno) {
    throw FileError(path + ": " + std::generic_category().message(error));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0666)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) Fail(path);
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
    std::string path;
    int descriptor;
};

} // namespace

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail(path, error.value());
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Write(const std::string& path, std::string_view bytes, Access access) {
    const std::string folder = fs::absolute(path).parent_path();
    CreateFolder(folder);
    const std::string draft = path + "." + std::to_string(getpid()) + ".partial";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == Access::Shared ? 0666 : 0600);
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
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).WriteAll(bytes);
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
