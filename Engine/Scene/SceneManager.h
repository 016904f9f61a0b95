#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Content;
class Lifecycle;

enum class LoadMode {
    Additive,  ///< Beside the loaded scenes.
    Replacing, ///< In place of all of them, apart from the objects kept across loads.
};

/// A load or unload under way. A routine that waits for a load resumes when the new scene's components
/// have been created, and before any of them starts.
class SceneOperation final : public AsyncOperation {
public:
    static constexpr float kHeldProgress = 0.9f;

    float Progress() const { return progress; }

    /// Stops a load at `kHeldProgress`, before anything of the scene exists, until it is released.
    void Hold() { held = true; }
    void Release() { held = false; }

    /// An operation that is not done yet finishes without having done anything.
    void Cancel() { cancelled = true; }

    /// After a load: null if it was cancelled, or if the content was refused, which is logged.
    Scene* LoadedScene() const { return scene; }

private:
    friend class SceneManager;

    int buildIndex = -1; ///< Negative for an unload.
    LoadMode mode = LoadMode::Additive;
    Ref<Scene> scene;
    float progress = 0;
    bool held = false;
    bool cancelled = false;
};

/// The loaded scenes and the build list. Loads and unloads happen at the start of the next frame, in
/// the order they were asked for, so they are safe to ask for from anywhere.
class SceneManager {
public:
    SceneManager(Content& content, Lifecycle& lifecycle);

    /// The paths of the scenes that can be loaded.
    const std::vector<std::string>& BuildList() const;

    /// By path or by name; -1 when the build list has no such scene.
    int BuildIndexOf(std::string_view pathOrName) const;

    // Each gives null, and does nothing, when there is no such scene.
    std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode);
    std::shared_ptr<SceneOperation> Load(std::string_view pathOrName, LoadMode mode);
    std::shared_ptr<SceneOperation> Unload(Scene* scene);

    /// For the host, between frames. Gives null, having logged why, when the content is refused.
    Scene* LoadNow(int buildIndex, LoadMode mode);

    /// The first loaded scene that fits, or null.
    Scene* FindLoaded(std::string_view pathOrName) const;
    Scene* FindLoaded(int buildIndex) const;

    /// The persistent scene, then the loaded ones in the order of their loading.
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes; }

    /// Holds the objects that are kept across loads.
    Scene& Persistent() const { return *scenes.front(); }

    /// The one chosen last; failing that the first loaded scene; failing that the persistent one.
    Scene& Active() const;
    void SetActive(Scene& scene) { active = &scene; }

    /// Frees the cached assets that nothing uses any more.
    void ReleaseUnusedAssets();

private:
    friend class World;

    void AdvanceOperations();
    void UnloadNow(Scene& scene);
    void UnloadAllButPersistent();
    void CloseAll();

    Content& content;
    Lifecycle& lifecycle;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::shared_ptr<SceneOperation>> operations;
    Ref<Scene> active;
};

} // namespace Engine
