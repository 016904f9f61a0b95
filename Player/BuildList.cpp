/*
 * Builds the project's scenes once and answers questions about them by index. The constructor
 * fills lists that run in parallel, so an index means the same scene in each, and a scene that
 * does not build keeps its place as null. Listeners searches the JSON form of each field, so it
 * needs no knowledge of the field's type.
 */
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
    // All walks the scenes, so this must follow the loop that builds them.
    for (const auto& [index, manager] : All<ORV::SceneTransitionManager>()) {
        const int lobby = IndexOf(manager->lobbyScenePath);
        if (lobby >= 0) staysLoaded[lobby] = true;
    }
}

namespace {

// Recurses until it meets an object with text under both "target" and "call". The caller fills the
// scene, component and place of `found`, which each hit copies.
void AddListeners(const Json& written, AuthoredListener& found, std::vector<AuthoredListener>& listeners) {
    const Json* target = written.Find("target");
    const Json* call = written.Find("call");
    if (target && call && target->As<std::string>() && call->As<std::string>()) {
        found.target = *target->As<std::string>();
        found.call = *call->As<std::string>();
        const Json* argument = written.Find("argument");
        // Set on every hit, since `found` is reused and would otherwise keep the argument of the
        // listener before.
        found.argument = argument ? *argument : Json();
        listeners.push_back(found);
        return;
    }
    if (const auto* items = written.As<Json::Array>()) {
        for (const Json& item : *items) AddListeners(item, found, listeners);
    }
    if (const auto* members = written.As<Json::Object>()) {
        for (const auto& [key, member] : *members) AddListeners(member, found, listeners);
    }
}

} // namespace

std::vector<AuthoredListener> BuildList::Listeners() const {
    std::vector<AuthoredListener> listeners;
    for (const auto& [index, component] : All<Component>()) {
        const TypeInfo& type = component->GetType();
        for (const FieldInfo& field : type.fields) {
            AuthoredListener found{index, component,
                                   Format("{0}.{1}.{2}", component->Object().Path(), type.name, field.name)};
            AddListeners(field.kind->Write(field.In(WholeOf(*component)), Audience::Person), found, listeners);
        }
    }
    return listeners;
}

bool BuildList::IsWhole() const {
    return std::ranges::all_of(scenes, [](const auto& scene) { return !!scene; });
}

int BuildList::IndexOf(std::string_view identifier) const {
    // A number is settled here: with three scenes "3" gives -1, even if a scene is named "3".
    if (const std::optional<int> index = ParseInt(identifier))
        return *index >= 0 && static_cast<std::size_t>(*index) < paths.size() ? *index : -1;
    auto found = std::ranges::find(paths, identifier);
    // Whole paths go first; among scenes of the same name the earliest wins.
    if (found == paths.end()) found = std::ranges::find(paths, identifier, NameFromPath);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

bool BuildList::AreLoadedTogether(std::size_t one, std::size_t other) const {
    return one == other || staysLoaded[one] || staysLoaded[other];
}

} // namespace Player
