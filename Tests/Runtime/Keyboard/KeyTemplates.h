#pragma once

#include <filesystem>

#include "Tests/Support/TempFolder.h"

namespace Tests {

/// Gives a content folder the lobby's own key templates, in "Keys/".
inline void CopyKeyTemplates(const TempFolder& content) {
    std::filesystem::copy("Assets/Lobby/Keys", content.PathOf("Keys"));
}

} // namespace Tests
