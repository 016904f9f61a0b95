#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Scene/Budget.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Types/TypeRegistry.h"

namespace Engine {

/// `project.json`.
struct Project {
    std::string name;
    std::string version;
    std::vector<std::string> scenes;

    static void Describe(Type<Project>& type);
};

/// The content folder. A file is loaded whole or not at all: every function here that takes `problems`
/// or a reader adds what is wrong to it, and then gives nothing.
class Content {
public:
    static constexpr std::string_view kSceneEnding = ".scene.json";
    static constexpr std::string_view kTemplateEnding = ".template.json";
    static constexpr std::string_view kAssetEnding = ".asset.json";

    Content(const TypeRegistry& types, std::string folder) : types(types), folder(std::move(folder)) {}

    const TypeRegistry& Types() const { return types; }

    /// Empty until it has been loaded.
    const Project& GetProject() const { return project; }
    void SetProject(Project given) { project = std::move(given); }
    void LoadProject(Problems& problems);

    /// Loads the project and every scene, template and asset in the folder, and runs none of them.
    Problems Check();

    /// The path in the folder of every file below it, in order.
    std::vector<std::string> Files() const;

    /// The scene is inert until it is opened.
    std::unique_ptr<Scene> BuildScene(const std::string& path, int buildIndex, Problems& problems);

    // Each file is read once, and then shared.
    SceneObject* GetTemplate(const std::string& path, Problems& problems);
    std::shared_ptr<Asset> GetAsset(const std::string& path, Problems& problems);
    const Json* GetJson(const std::string& path, Problems& problems);

    /// The templates being built or placed, from the one at `path` on, if it is one of them: a reference to it
    /// from the last of them closes a loop. Empty otherwise.
    std::vector<std::string> LoopBackTo(const std::string& path) const;

    /// Charges the load under way for the template at `path` and every template that it reaches, unless the
    /// load has them already: a template built for an earlier load costs each load that reaches it. Gives
    /// what was too much, or an empty text.
    std::string ChargeForTemplate(const std::string& path);

    /// The full path of a file that `reader` has come across.
    std::optional<std::string> Locate(const std::string& path, Reader& reader) const;

    void ReleaseUnusedAssets();

private:
    friend class SceneBuilder;

    /// A file's result, or why there is none, which every user of the file is told.
    template <class T>
    struct Cached {
        T result{};
        Problems problems;
        bool outOfBudget = false; ///< It may have been refused only because its load had spent the budget.
    };

    template <class T>
    using Cache = std::map<std::string, Cached<T>>;

    template <class T, class Load>
    const T* Fetch(Cache<T>& cache, const std::string& path, Problems& problems, Load load);

    /// Whether nothing is being loaded, so that what begins now is a load of its own, with a new budget.
    bool BeginLoad();

    /// Forgets what the load refused once it had spent its budget, which a smaller load may not.
    void EndLoad();

    /// Adds to `found` that the load of the file at `path` is too big, unless `found` says so of that file.
    void NameOverrun(const std::string& path, Problems& found) const;

    const TypeRegistry& types;
    std::string folder;
    Project project;
    Cache<Json> documents;
    Cache<std::shared_ptr<Asset>> assets;
    Cache<std::unique_ptr<Scene>> templates;
    int openFiles = 0;

    // A scene or file and every template that it leads to share one budget, so that templates that refer
    // to one another cannot fill the memory one file at a time.
    int buildersAtWork = 0;
    Budget budget;
    std::vector<std::string> templatesInBuild; ///< Also those placed with `from` in them.

    /// What a built template costs a load: its own objects, and the templates that it refers to.
    struct Reach {
        Budget::Cost cost;
        std::vector<std::string> refersTo;
        int nesting = 0; ///< How deep copies nest within a copy of it, itself included.
    };
    std::map<std::string, Reach> reaches;
    std::vector<std::string> cachedInBuild; ///< The templates being built for the cache, innermost last.
    std::set<std::string> chargedToLoad;    ///< The templates that the load under way has paid for.
};

/// Reads a file of the content folder, whose references may lead to assets, templates and other files.
class ContentReader : public Reader {
public:
    /// Paths of objects start at `root`; without one, only templates can be named.
    ContentReader(Content& content, Problems& problems, std::string file, std::string place = {},
                  SceneObject* root = nullptr, std::string rootName = {})
        : Reader(problems, std::move(file), std::move(place)), content(content), root(root),
          rootName(std::move(rootName)) {}

    std::vector<Described*> FindTargets(const std::string& path) override;
    std::shared_ptr<Asset> FindAsset(const std::string& path) override;
    std::optional<std::string> FindFile(const std::string& path) override;

    /// The type that the object `json` names under "type".
    const TypeInfo* ReadType(const Json& json);

protected:
    virtual SceneObject* FindObject(const std::string& path) const;
    virtual std::vector<std::string> ObjectPaths() const;

private:
    Content& content;
    SceneObject* root;
    std::string rootName; ///< A template's own name for its root, whatever a placed copy is called.
};

} // namespace Engine
