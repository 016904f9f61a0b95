#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// The objects of one loaded file. Hold it as `Ref<Scene>`, which empties when it is unloaded.
class Scene final : public Referable {
public:
    enum class Use { Play, Templates };

    /// It is inert until `Open`; one that holds templates stays so.
    Scene(std::string path, int buildIndex, Use use = Use::Play);

    const std::string& Name() const { return top.name; }
    const std::string& Path() const { return path; }

    /// -1 outside the build list.
    int BuildIndex() const { return buildIndex; }
    bool HoldsTemplates() const { return use == Use::Templates; }

    std::vector<SceneObject*> Roots() const { return top.Children(); }

    /// The hidden parent of the roots: add objects to it and search from it.
    SceneObject& Top() { return top; }

private:
    friend class SceneManager;

    void Open() { top.SetActive(true); }
    void Close();

    std::string path;
    int buildIndex;
    Use use;
    SceneObject top;
};

} // namespace Engine
