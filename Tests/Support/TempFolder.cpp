/*
 * Makes a folder with a unique name under the system's temporary one, and reads, writes and lists
 * files by their paths relative to it.
 */
#include "Tests/Support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Disk.h"

namespace Tests {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::canonical(fs::temp_directory_path()) / "orv-XXXXXX") {
    // mkdtemp replaces the six X in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without a file system exception, which must
    // not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TempFolder::Write(const std::string& file, std::string_view text) const {
    fs::create_directories(fs::path(PathOf(file)).parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(PathOf(file), std::ios::binary) << text;
    return PathOf(file);
}

std::string TempFolder::Read(const std::string& file) const { return Engine::Disk::Read(PathOf(file)); }

std::vector<std::string> TempFolder::Files(std::string_view prefix) const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        std::string file = entry.path().lexically_relative(path);
        if (entry.is_regular_file() && file.starts_with(prefix)) files.push_back(std::move(file));
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

} // namespace Tests
