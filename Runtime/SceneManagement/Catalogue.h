#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Format.h"

// What experiences, courses and modules have in common.
namespace ORV {

/// A scene of the build list, by its index where that is 0 or more, and otherwise by its path.
struct SceneReference {
    std::string scenePath;
    int sceneBuildIndex = -1;

    bool NamesAScene() const { return sceneBuildIndex >= 0 || !scenePath.empty(); }
    std::string GetSceneIdentifier() const {
        return sceneBuildIndex >= 0 ? std::to_string(sceneBuildIndex) : scenePath;
    }
};

/// How many can take part, and on what.
struct PlayerRequirements {
    int minPlayers = 1;
    int maxPlayers = 4;
    bool requiresVR = true;
    bool supportsDesktop = false;

    bool AdmitsPlayers(int count) const { return minPlayers <= count && count <= maxPlayers; }
    bool RunsOnDesktop() const { return !requiresVR && supportsDesktop; }

    std::vector<std::string> RequirementItems() const {
        std::vector<std::string> items{Engine::Format("{0}-{1} players", minPlayers, maxPlayers)};
        if (requiresVR) items.emplace_back("VR Required");
        else if (supportsDesktop) items.emplace_back("Desktop Compatible");
        return items;
    }
};

// An authored list may hold nulls. These pass them over.

template <class T, class Test>
std::vector<std::shared_ptr<T>> EntriesWhere(const std::vector<std::shared_ptr<T>>& list, Test test) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& entry : list) {
        if (entry && test(*entry)) found.push_back(entry);
    }
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> Entries(const std::vector<std::shared_ptr<T>>& list) {
    return EntriesWhere(list, [](const T&) { return true; });
}

/// The first entry whose `key` is `value`, or null.
template <class T, class Owner>
std::shared_ptr<T> EntryWith(const std::vector<std::shared_ptr<T>>& list, std::string Owner::*key,
                             std::string_view value) {
    for (const auto& entry : list) {
        if (entry && (*entry).*key == value) return entry;
    }
    return nullptr;
}

} // namespace ORV
