/*
 * Keeps the loaded scenes and carries out requests to change them. Load and Unload check a request
 * and queue an operation for it; AdvanceOperations later works through the queue, calls LoadNow or
 * UnloadNow, and finishes the operation. The list of scenes starts with the persistent one, which
 * the constructor makes with build index -1. Lookup, unloading and the choice of the active scene
 * rely on that place and that index.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>

#include "Engine/Scene/Content.h"
#include "Engine/Scene/Lifecycle.h"

namespace Engine {

SceneManager::SceneManager(Content& content, Lifecycle& lifecycle) : content(content), lifecycle(lifecycle) {
    scenes.push_back(std::make_unique<Scene>("Persistent", -1));
    Persistent().Open();
}

const std::vector<std::string>& SceneManager::BuildList() const { return content.GetProject().scenes; }

int SceneManager::BuildIndexOf(std::string_view pathOrName) const {
    const std::vector<std::string>& paths = BuildList();
    auto found = std::ranges::find(paths, pathOrName);
    // A match of the whole path wins over a match by name; among scenes that share a name, the
    // first in the build list wins.
    if (found == paths.end()) found = std::ranges::find(paths, pathOrName, NameFromPath);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

std::shared_ptr<SceneOperation> SceneManager::Load(int buildIndex, LoadMode mode) {
    if (!IsIndexOf(BuildList(), buildIndex)) return nullptr;
    auto load = operations.emplace_back(std::make_shared<SceneOperation>());
    load->buildIndex = buildIndex;
    load->mode = mode;
    return load;
}

std::shared_ptr<SceneOperation> SceneManager::Load(std::string_view pathOrName, LoadMode mode) {
    return Load(BuildIndexOf(pathOrName), mode);
}

std::shared_ptr<SceneOperation> SceneManager::Unload(Scene* scene) {
    // The persistent scene has build index -1, so this test refuses it.
    if (!scene || scene->BuildIndex() < 0) return nullptr;
    auto unload = operations.emplace_back(std::make_shared<SceneOperation>());
    unload->scene = scene;
    return unload;
}

Scene* SceneManager::LoadNow(int buildIndex, LoadMode mode) {
    if (!IsIndexOf(BuildList(), buildIndex)) return nullptr;
    Problems problems;
    std::unique_ptr<Scene> built = content.BuildScene(BuildList()[buildIndex], buildIndex, problems);
    for (const std::string& problem : problems) LogError("{0}", problem);
    if (!built) return nullptr;

    // Refused content has returned by now, so a failed load leaves the loaded scenes as they were.
    if (mode == LoadMode::Replacing) UnloadAllButPersistent();
    Scene& scene = *scenes.emplace_back(std::move(built));
    scene.Open();
    return &scene;
}

Scene* SceneManager::FindLoaded(std::string_view pathOrName) const { return FindLoaded(BuildIndexOf(pathOrName)); }

Scene* SceneManager::FindLoaded(int buildIndex) const {
    const auto found = std::ranges::find(scenes, buildIndex, &Scene::BuildIndex);
    // Without the sign test, the -1 of a failed BuildIndexOf would find the persistent scene.
    return buildIndex < 0 || found == scenes.end() ? nullptr : found->get();
}

Scene& SceneManager::Active() const {
    if (active) return *active;
    return scenes.size() > 1 ? *scenes[1] : Persistent();
}

void SceneManager::ReleaseUnusedAssets() { content.ReleaseUnusedAssets(); }

void SceneManager::AdvanceOperations() {
    // The queue is emptied first, so whatever is asked for or held back while this runs goes into
    // a fresh list for the next call, and the list being walked does not change.
    for (const std::shared_ptr<SceneOperation>& operation : std::exchange(operations, {})) {
        if (operation->cancelled) {
            operation->scene = nullptr;
        } else if (operation->buildIndex < 0) {
            if (operation->scene) UnloadNow(*operation->scene);
        } else if (operation->held) {
            operation->progress = SceneOperation::kHeldProgress;
            // Nobody can release a load that nobody holds a pointer to.
            if (operation.use_count() > 1) operations.push_back(operation);
            continue;
        } else {
            operation->scene = LoadNow(operation->buildIndex, operation->mode);
        }
        operation->progress = 1;
        operation->Finish();
    }
}

void SceneManager::UnloadNow(Scene& scene) {
    scene.Close();
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    // Erasing alone would delete the scene here, so the lifecycle takes it over first.
    lifecycle.Bury(std::move(*place));
    scenes.erase(place);
}

void SceneManager::UnloadAllButPersistent() {
    while (scenes.size() > 1) UnloadNow(*scenes.back());
}

void SceneManager::CloseAll() {
    UnloadAllButPersistent();
    Persistent().Close();
}

} // namespace Engine
