#include "Player/BuildList.h"

#include <algorithm>

#include "Engine/Core/Text.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"

namespace Player {

using namespace Engine;

BuildList::BuildList(Content& content) : paths(content.GetProject().scenes) {
    for (std::size_t index = 0; index < paths.size(); ++index) {
        Problems reported;
        scenes.push_back(content.BuildScene(paths[index], static_cast<int>(index), reported));
    }
    staysLoaded.assign(paths.size(), false);
    if (!staysLoaded.empty()) staysLoaded[0] = true;
    for (const auto& [index, manager] : All<ORV::SceneTransitionManager>()) {
        const int lobby = IndexOf(manager->lobbyScenePath);
        if (lobby >= 0) staysLoaded[lobby] = true;
    }
}

bool BuildList::IsRead() const {
    return std::ranges::any_of(scenes, [](const auto& scene) { return !!scene; });
}

int BuildList::IndexOf(std::string_view identifier) const {
    if (const std::optional<int> index = ParseInt(identifier))
        return *index >= 0 && static_cast<std::size_t>(*index) < paths.size() ? *index : -1;
    auto found = std::ranges::find(paths, identifier);
    if (found == paths.end()) found = std::ranges::find(paths, identifier, NameFromPath);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

bool BuildList::AreLoadedTogether(std::size_t one, std::size_t other) const {
    return one == other || staysLoaded[one] || staysLoaded[other];
}

} // namespace Player
