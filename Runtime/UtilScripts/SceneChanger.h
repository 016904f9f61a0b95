#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneManager.h"

namespace ORV {

/// Loads a scene of the build list in place of all the loaded ones.
class SceneChanger final : public Engine::Component {
public:
    bool logSceneChanges = true;
    bool useAsyncLoading = false;
    Engine::Event<int> onSceneChangeStart; ///< The build index; -1 for an unknown name.

    /// The scene's name. A synchronous load announces it at once, while the old scenes can still listen.
    /// An asynchronous one does so afterwards, and so only from a changer that is kept across loads.
    Engine::Event<std::string> onSceneChangeComplete;
    Engine::Event<std::string> onSceneChangeFailed;

    void LoadScene(int sceneIndex);
    void LoadSceneByName(const std::string& sceneName);
    void ReloadCurrentScene() { LoadScene(GetCurrentSceneIndex()); }
    void LoadNextScene() { LoadNeighbour(1, "No next scene available"); }
    void LoadPreviousScene() { LoadNeighbour(-1, "No previous scene available"); }

    int GetSceneCount() const;
    int GetCurrentSceneIndex() const;
    std::string GetCurrentSceneName() const;

    static void Describe(Engine::Type<SceneChanger>& type);

private:
    struct Request {
        int index;
        std::string name;
        std::string label; ///< How a failure names the scene: as it was asked for.
    };

    void LoadNeighbour(int step, const std::string& refusal);
    void Load(const Request& request);
    void LoadSynchronously(const Request& request);
    Engine::Routine MonitorAsyncLoad(Request request);

    void Refuse(const Request& request, std::string_view reason) const;
    void Fail(const std::string& message) const;
    Engine::Logger Log() const { return Engine::Logger(logSceneChanges, "SceneChanger on {0}: ", Name()).IfOn(); }

    std::shared_ptr<Engine::SceneOperation> currentAsyncOperation;
};

} // namespace ORV
