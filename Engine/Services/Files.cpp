#include "Engine/Services/Files.h"

#include <filesystem>

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

std::string Resolve(const std::string& path) { return Disk::PathBelow(World::Current().settings.dataFolder, path); }

} // namespace

std::string Files::FullPath(const std::string& path) const {
    std::string full = Resolve(path);
    if (full.empty()) throw FileError(path + ": not a place inside the data folder");
    return full;
}

bool Files::Exists(const std::string& path) const { return Disk::IsFile(Resolve(path)); }

bool Files::HasFolder(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_directory(Resolve(path), error);
}

std::string Files::UnusedPath(const std::string& path) const {
    const std::string extension = std::filesystem::path(path).extension();
    const std::string stem = path.substr(0, path.size() - extension.size());
    std::string candidate = path;
    for (int counter = 2; Exists(candidate); ++counter) candidate = Format("{0}_{1}{2}", stem, counter, extension);
    return candidate;
}

void Files::Delete(const std::string& path) const {
    std::error_code error;
    std::filesystem::remove(FullPath(path), error);
    if (error) throw FileError(path + ": " + error.message());
}

std::string Files::WriteNew(const std::string& path, std::string_view text) const {
    std::string full = FullPath(UnusedPath(path));
    Disk::Write(full, text);
    return full;
}

std::string Files::KeepAside(const std::string& path) const {
    std::string aside = UnusedPath(path + ".unreadable");
    Disk::Rename(FullPath(path), FullPath(aside));
    return aside;
}

} // namespace Engine
