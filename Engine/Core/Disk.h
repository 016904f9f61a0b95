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

enum class Access { Shared, OwnerOnly };

bool IsFile(const std::string& path);
void CreateFolder(const std::string& path);
std::string Read(const std::string& path);

/// Replaces the file whole or not at all, even if the process dies midway. Creates its folder.
void Write(const std::string& path, std::string_view bytes, Access access = Access::Shared);
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

/// The full form of `path` taken from `folder`; empty when it leads out of it, by dots or by links.
std::string PathBelow(const std::string& folder, const std::string& path);

} // namespace Disk
} // namespace Engine
