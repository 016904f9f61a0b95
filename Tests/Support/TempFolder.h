#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tests {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string PathOf(const std::string& file) const { return path + "/" + file; }

    /// Gives the file's full path.
    std::string Write(const std::string& file, std::string_view text) const;
    std::string Read(const std::string& file) const;

    /// The files at any depth whose relative paths start with `prefix`, sorted.
    std::vector<std::string> Files(std::string_view prefix = {}) const;

private:
    std::string path;
};

} // namespace Tests
