/*
 * Turns requests for a scene by index, by name or by step from the active one into a single path
 * through Load. Load announces the start, checks the index, and then either loads at once or
 * starts a routine that waits for the engine's operation. Success ends in onSceneChangeComplete,
 * while refusals by index, name or content pass through Fail, which logs and raises
 * onSceneChangeFailed. currentAsyncOperation is the only state kept between calls, and it keeps a
 * second asynchronous load from starting while one is running.
 */
#include "Runtime/UtilScripts/SceneChanger.h"

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

namespace {

bool IsValidSceneIndex(int index) { return IsIndexOf(Scenes().BuildList(), index); }

} // namespace

void SceneChanger::LoadScene(int sceneIndex) {
    // Checked before the build list is read for the name. With 3 scenes in the build, 3 and -1
    // both fail here, and no start event is raised.
    if (!IsValidSceneIndex(sceneIndex))
        return Fail(Format("Invalid scene index: {0}. Total scenes in build: {1}", sceneIndex, GetSceneCount()));
    Log().Info("Loading scene at index {0}", sceneIndex);
    Load({sceneIndex, NameFromPath(Scenes().BuildList()[sceneIndex]), std::to_string(sceneIndex)});
}

void SceneChanger::LoadSceneByName(const std::string& sceneName) {
    if (sceneName.empty()) return Fail("Scene name cannot be null or empty");
    Log().Info("Loading scene '{0}'", sceneName);
    // An unknown name is not caught here: its index of -1 goes on to Load, which raises the start
    // event and then refuses it. The name is later announced as the caller wrote it, not as
    // derived from the scene's path.
    Load({Scenes().BuildIndexOf(sceneName), sceneName, Format("'{0}'", sceneName)});
}

int SceneChanger::GetSceneCount() const { return CountOf(Scenes().BuildList()); }

int SceneChanger::GetCurrentSceneIndex() const { return Scenes().Active().BuildIndex(); }

std::string SceneChanger::GetCurrentSceneName() const { return Scenes().Active().Name(); }

void SceneChanger::Describe(Type<SceneChanger>& type) {
    type.Field("logSceneChanges", &SceneChanger::logSceneChanges).Tooltip("Also switches warnings and errors");
    type.Field("useAsyncLoading", &SceneChanger::useAsyncLoading);
    type.Field("onSceneChangeStart", &SceneChanger::onSceneChangeStart);
    type.Field("onSceneChangeComplete", &SceneChanger::onSceneChangeComplete);
    type.Field("onSceneChangeFailed", &SceneChanger::onSceneChangeFailed);

    type.Operation("LoadScene", &SceneChanger::LoadScene);
    type.Operation("LoadSceneByName", &SceneChanger::LoadSceneByName);
    type.Operation("ReloadCurrentScene", &SceneChanger::ReloadCurrentScene);
    type.Operation("LoadNextScene", &SceneChanger::LoadNextScene);
    type.Operation("LoadPreviousScene", &SceneChanger::LoadPreviousScene);
    type.Operation("GetSceneCount", &SceneChanger::GetSceneCount);
    type.Operation("GetCurrentSceneIndex", &SceneChanger::GetCurrentSceneIndex);
    type.Operation("GetCurrentSceneName", &SceneChanger::GetCurrentSceneName);
}

// Does not wrap round. From scene 2 of 3, a step of 1 gives index 3, which is logged as a warning
// rather than an error but still raises the failure event.
void SceneChanger::LoadNeighbour(int step, const std::string& refusal) {
    const int index = GetCurrentSceneIndex() + step;
    if (IsValidSceneIndex(index)) return LoadScene(index);
    Log().Warning("{0}", refusal);
    onSceneChangeFailed.Raise(refusal);
}

void SceneChanger::Load(const Request& request) {
    onSceneChangeStart.Raise(request.index);
    if (useAsyncLoading && currentAsyncOperation && !currentAsyncOperation->IsDone())
        return Log().Warning("Async scene load already in progress");
    if (!IsValidSceneIndex(request.index)) return Refuse(request, "it is not in the build list");
    if (!useAsyncLoading) return LoadSynchronously(request);

    // Must be set before the routine starts, because the routine takes its operation from this
    // field.
    currentAsyncOperation = Scenes().Load(request.index, LoadMode::Replacing);
    StartRoutine(MonitorAsyncLoad(request));
}

// Completion is announced ahead of the load itself, so a trial build must first show that it will succeed.
void SceneChanger::LoadSynchronously(const Request& request) {
    Problems problems;
    if (!World::Current().content.BuildScene(Scenes().BuildList()[request.index], request.index, problems))
        return Refuse(request, EntryAt(problems, 0));
    Scenes().Load(request.index, LoadMode::Replacing);
    onSceneChangeComplete.Raise(request.name);
}

// The request is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
Routine SceneChanger::MonitorAsyncLoad(Request request) {
    // A copy of its own, so that a later load that replaces the field cannot change which
    // operation this routine reports on.
    const std::shared_ptr<SceneOperation> load = currentAsyncOperation;
    co_await load;
    if (!load->LoadedScene()) co_return Refuse(request, "its content was refused");
    Log().Info("Async scene load completed for '{0}'", request.name);
    onSceneChangeComplete.Raise(request.name);
}

// Builds messages such as "Failed to load scene 'Lobby': it is not in the build list".
void SceneChanger::Refuse(const Request& request, std::string_view reason) const {
    Fail(Format("Failed to load scene {0}: {1}", request.label, reason));
}

// The event is raised whether or not logging is switched on.
void SceneChanger::Fail(const std::string& message) const {
    Log().Error("{0}", message);
    onSceneChangeFailed.Raise(message);
}

} // namespace ORV
