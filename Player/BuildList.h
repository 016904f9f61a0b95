#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Scene/Content.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"

namespace Player {

/// A listener that a component of the build list was authored with, in whatever field holds it: an event, a list of
/// events or a record that has some.
struct AuthoredListener {
    std::size_t sceneIndex;
    const Engine::Component* component;
    std::string place; ///< The component's object, type and field.
    std::string target;
    std::string call;
    Engine::Json argument; ///< Null when it passes on the event's own value.
};

/// The scenes of `project.json`, each built as a load would build it and left inert, for the checks of what
/// they hold together.
class BuildList {
public:
    /// Leaves out what `Content::Check` has reported already.
    explicit BuildList(Engine::Content& content);

    /// Whether every scene of the list loads.
    bool IsWhole() const;

    /// In the order of the list; null where a scene does not load.
    const std::vector<std::unique_ptr<Engine::Scene>>& Scenes() const { return scenes; }
    const std::vector<std::string>& Paths() const { return paths; }

    /// The index that a transition loads for a scene reference: a whole number is an index, and any other
    /// text a path or else a name. -1 when the list has no such scene.
    int IndexOf(std::string_view identifier) const;

    /// Whether the two scenes can be loaded at once. A lesson is loaded beside the scenes that stay: the
    /// first, which is loaded at the start, and the lobby of any transition manager.
    bool AreLoadedTogether(std::size_t one, std::size_t other) const;

    std::vector<AuthoredListener> Listeners() const;

    /// Every `T` of every scene, active or not, with the index of its scene.
    template <class T>
    std::vector<std::pair<std::size_t, T*>> All() const {
        std::vector<std::pair<std::size_t, T*>> found;
        for (std::size_t index = 0; index < scenes.size(); ++index) {
            if (!scenes[index]) continue;
            for (const Engine::SceneObject* root : scenes[index]->Roots()) {
                for (T* component : root->GetComponentsInChildren<T>(Engine::Include::Inactive))
                    found.emplace_back(index, component);
            }
        }
        return found;
    }

private:
    std::vector<std::string> paths;
    std::vector<std::unique_ptr<Engine::Scene>> scenes;
    std::vector<bool> staysLoaded;
};

} // namespace Player
