/*
 * Turns the JSON files of the content folder into scenes, templates and assets. Documents,
 * templates and assets go through `Fetch`, which keeps each file's result or problems under its
 * normalized path, while scenes are built anew on every call. A file's `ContentReader` resolves
 * references by calling back into `Content`, so loads nest; the outermost one starts the budget
 * and tidies up at the end. Problems are collected in lists, and a result is handed out only if
 * its own list is empty.
 */
#include "Engine/Scene/Content.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneBuilder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

const std::string kProjectFile = "project.json";

/// How many files may be waiting on one another's references.
constexpr int kMostOpenFiles = 100;

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // With an error code instead of exceptions, a folder that cannot be read ends the walk, and
    // what was found so far is still given.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Disk::IsFile(entry->path())) paths.push_back(entry->path().lexically_relative(folder));
    }
    // The file system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

// Repeats arise because `Fetch` reports a broken file's problems again to each reference that
// leads to it.
void DropRepeats(Problems& problems) {
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
}

// Lists everything below `parent` but not `parent` itself. A child `Arm` that holds `Hand` gives
// `Arm` and `Arm/Hand` when the prefix is empty.
void CollectPaths(const SceneObject& parent, const std::string& prefix, std::vector<std::string>& paths) {
    for (const SceneObject* child : parent.Children()) {
        paths.push_back(prefix + child->name);
        CollectPaths(*child, prefix + child->name + "/", paths);
    }
}

} // namespace

void Project::Describe(Type<Project>& type) {
    type.Field("name", &Project::name);
    type.Field("version", &Project::version);
    type.Field("scenes", &Project::scenes);
}

void Content::LoadProject(Problems& problems) {
    const Json* json = GetJson(kProjectFile, problems);
    if (!json) return;
    Reader reader(problems, kProjectFile);
    // Starts from the defaults, so that nothing of a project loaded earlier lingers.
    project = {};
    TypeOf<Project>().Read(&project, *json, reader);

    const Reader::Scope scope(reader, "scenes");
    if (project.scenes.empty()) reader.Fail("the build list has no scene");
    for (const std::string& path : project.scenes) {
        // `Locate` has already reported a path that it cannot find, so each path adds one problem
        // at most.
        if (Locate(path, reader) && !path.ends_with(kSceneEnding))
            reader.Fail("'{0}' is not a *{1}", path, kSceneEnding);
    }
}

Problems Content::Check() {
    Problems problems;
    LoadProject(problems);
    // Answered from the cache, without reading the file again.
    if (!GetJson(kProjectFile, problems)) return {problems.front()}; // This may not be a content folder at all.
    for (const std::string& path : Files()) {
        // The scene is dropped at once; only its problems are kept.
        if (path.ends_with(kSceneEnding)) BuildScene(path, -1, problems);
        if (path.ends_with(kTemplateEnding)) GetTemplate(path, problems);
        if (path.ends_with(kAssetEnding)) GetAsset(path, problems);
    }
    DropRepeats(problems);
    return problems;
}

std::vector<std::string> Content::Files() const { return FilesBelow(folder); }

std::unique_ptr<Scene> Content::BuildScene(const std::string& path, int buildIndex, Problems& problems) {
    // A list of its own, so that problems already in the caller's list do not count against this
    // scene.
    Problems found;
    auto scene = std::make_unique<Scene>(path, buildIndex);
    const bool ownLoad = BeginLoad();
    SceneBuilder(*this, found).BuildScene(*scene);
    if (ownLoad) NameOverrun(path, found);
    if (ownLoad) EndLoad();
    DropRepeats(found);
    problems.insert(problems.end(), found.begin(), found.end());
    return found.empty() ? std::move(scene) : nullptr;
}

SceneObject* Content::GetTemplate(const std::string& path, Problems& problems) {
    const std::string key = fs::path(path).lexically_normal();
    // Noted even if the template is cached already, because `ChargeForTemplate` later follows
    // these lists to find what a template reaches.
    if (!cachedInBuild.empty()) reaches[cachedInBuild.back()].refersTo.push_back(key);
    const auto* scene = Fetch(templates, path, problems, [&](std::unique_ptr<Scene>& holder, Problems& found) {
        holder = std::make_unique<Scene>(path, -1, Scene::Use::Templates);
        chargedToLoad.insert(key); // It is charged as it is built.
        reaches[key] = {};
        templatesInBuild.push_back(key);
        cachedInBuild.push_back(key);
        SceneBuilder(*this, found).BuildTemplate(*holder);
        cachedInBuild.pop_back();
        templatesInBuild.pop_back();
        // A template without a root object keeps a cost of zero.
        if (const SceneObject* root = EntryAt(holder->Roots(), 0)) reaches[key].cost = root->Cost();
    });
    // The object stays in the cached scene, which owns it and is shared by everyone who asks for
    // this path.
    return scene ? EntryAt((*scene)->Roots(), 0) : nullptr;
}

std::string Content::ChargeForTemplate(const std::string& path) {
    const std::string key = fs::path(path).lexically_normal();
    const auto reach = reaches.find(key);
    // Marking the template before following its references makes it pay once. If A refers to B and
    // C, and both refer to D, D is charged through B and skipped through C. Templates that refer
    // to each other end the recursion here too.
    if (reach == reaches.end() || !chargedToLoad.insert(key).second) return {};
    if (std::string tooMuch = budget.Take(reach->second.cost); !tooMuch.empty()) return tooMuch;
    for (const std::string& further : std::vector(reach->second.refersTo)) {
        if (std::string tooMuch = ChargeForTemplate(further); !tooMuch.empty()) return tooMuch;
    }
    return {};
}

std::shared_ptr<Asset> Content::GetAsset(const std::string& path, Problems& problems) {
    const auto* cached = Fetch(assets, path, problems, [&](std::shared_ptr<Asset>& asset, Problems& found) {
        const Json* json = GetJson(path, found);
        ContentReader reader(*this, found, path);
        const TypeInfo* type = json ? reader.ReadType(*json) : nullptr;
        if (!type) return;
        if (!type->newAsset) return reader.Fail("{0} is not an asset", type->name);
        // Stored before its fields are read, so that an asset which leads back here gets this
        // object rather than a null pointer.
        asset = type->newAsset();
        asset->SetPath(path);
        type->Read(WholeOf(*asset), *json, reader, "type");
    });
    return cached ? *cached : nullptr;
}

const Json* Content::GetJson(const std::string& path, Problems& problems) {
    return Fetch(documents, path, problems, [&](Json& json, Problems& found) {
        Reader reader(found, path);
        // Parse and read errors become problems here, so that `Fetch` gets past `load`, counts
        // `openFiles` down again and remembers the failure.
        try {
            // A key written twice would let the later value win in silence.
            Problems repeatedKeys;
            if (const auto file = Locate(path, reader)) json = Json::Parse(Disk::Read(*file), &repeatedKeys);
            for (const std::string& repeat : repeatedKeys) found.push_back(path + ": " + repeat);
        } catch (const JsonError& error) {
            found.push_back(path + ": " + error.what());
        } catch (const FileError& error) {
            reader.Fail("{0}", error.what());
        }
    });
}

std::vector<std::string> Content::LoopBackTo(const std::string& path) const {
    const auto start = std::ranges::find(templatesInBuild, fs::path(path).lexically_normal().string());
    // While a, b and c are being built, asking for b gives b and c. If the path is not among them,
    // both iterators are the end and the list is empty.
    return {start, templatesInBuild.end()};
}

// Whenever this gives nothing, it has told `reader` why, so callers need not report a missing file
// themselves.
std::optional<std::string> Content::Locate(const std::string& path, Reader& reader) const {
    std::string file = Disk::PathBelow(folder, path);
    if (file.empty() || path.starts_with('/')) reader.Fail("'{0}' leads out of the content folder", path);
    else if (Disk::IsFile(file)) return file;
    else if (path == kProjectFile) reader.Fail("there is no such file in '{0}'", folder);
    else reader.Fail("there is no file '{0}'{1}", path, DidYouMean(path, FilesBelow(folder)));
    return std::nullopt;
}

void Content::ReleaseUnusedAssets() {
    // A count of 1 means that only the cache holds the asset. A failed entry holds none and counts
    // 0, so its problems stay remembered. An asset held only by another one may have to wait for a
    // later call.
    std::erase_if(assets, [](const auto& entry) { return entry.second.result.use_count() == 1; });
}

// The entry exists before it is loaded, so files that refer to one another find each other.
template <class T, class Load>
const T* Content::Fetch(Cache<T>& cache, const std::string& path, Problems& problems, Load load) {
    // Refused before the cache is touched, since the fault lies in the chain and not in this file,
    // which may load well when reached by a shorter way.
    if (openFiles == kMostOpenFiles) {
        Reader(problems, path).Fail("reached through a chain of more than {0} files", kMostOpenFiles);
        return nullptr;
    }
    const bool ownLoad = BeginLoad();
    // Normalizing lets `a/../b.json` and `b.json` share one entry.
    const auto [entry, isNew] = cache.try_emplace(fs::path(path).lexically_normal());
    // The reference outlasts nested loads, because inserting into a `std::map` does not move its
    // other entries.
    Cached<T>& cached = entry->second;
    if (isNew) {
        Problems found;
        // While this is above zero, `BeginLoad` refuses nested calls, which therefore draw on the
        // same budget.
        ++openFiles;
        load(cached.result, found);
        --openFiles;
        if (ownLoad) NameOverrun(path, found);
        DropRepeats(found);
        cached.problems = std::move(found);
        // Any failure counts once the budget is spent, whatever its cause; at worst the file is
        // loaded again when next asked for.
        cached.outOfBudget = !cached.problems.empty() && budget.IsSpent();
    }
    problems.insert(problems.end(), cached.problems.begin(), cached.problems.end());
    // An entry that is still loading further up the chain has no problems yet, so its unfinished
    // result is given.
    const T* result = cached.problems.empty() ? &cached.result : nullptr;
    if (ownLoad) EndLoad(); // This may forget the entry, but only one that has no result.
    return result;
}

bool Content::BeginLoad() {
    if (openFiles > 0 || buildersAtWork > 0) return false;
    budget = {};
    chargedToLoad.clear();
    return true;
}

void Content::EndLoad() {
    // Documents are left alone: reading one takes nothing from the budget.
    std::erase_if(templates, [](const auto& entry) { return entry.second.outOfBudget; });
    std::erase_if(assets, [](const auto& entry) { return entry.second.outOfBudget; });
}

void Content::NameOverrun(const std::string& path, Problems& found) const {
    if (!budget.IsSpent()) return;
    const std::string own = path + ": ";
    // The overrun may have been reported under a template deep in the chain, so the file that the
    // load began with is named as well.
    if (std::ranges::none_of(found, [&](const std::string& problem) { return problem.starts_with(own); }))
        found.push_back(Format("{0}with the templates that it reaches, it would make {1}", own, budget.Overrun()));
}

std::vector<Described*> ContentReader::FindTargets(const std::string& path) {
    SceneObject* object = nullptr;
    if (path.ends_with(Content::kTemplateEnding)) {
        std::vector<std::string> loop = content.LoopBackTo(path);
        // On its own, the path means that there is no loop. With b and c in the list, adding b
        // makes the message read b > c > b. This must come before `GetTemplate`, which would hand
        // out the unfinished template.
        loop.push_back(path);
        if (loop.size() > 1) Fail("'{0}' leads back to itself: {1}", path, Join(loop, " > "));
        else if (FindFile(path)) object = content.GetTemplate(path, problems);
        // Free for a template built just now, which was marked as charged when its building began.
        // One cached by an earlier load is paid for here.
        if (const std::string tooMuch = object ? content.ChargeForTemplate(path) : ""; !tooMuch.empty()) {
            Fail("{0}", tooMuch);
            object = nullptr;
        }
    } else {
        object = FindObject(path);
        if (!object) Fail("there is no object '{0}'{1}", path, DidYouMean(path, ObjectPaths()));
    }
    return object ? object->Targets() : std::vector<Described*>{};
}

std::shared_ptr<Asset> ContentReader::FindAsset(const std::string& path) {
    // `FindFile` has reported the reason by now.
    if (!FindFile(path)) return nullptr;
    if (path.ends_with(Content::kAssetEnding)) return content.GetAsset(path, problems);
    Fail("'{0}' is not a *{1}", path, Content::kAssetEnding);
    return nullptr;
}

std::optional<std::string> ContentReader::FindFile(const std::string& path) { return content.Locate(path, *this); }

const TypeInfo* ContentReader::ReadType(const Json& json) {
    if (!Expect<Json::Object>(json, "an object")) return nullptr;
    const Json* type = json.Find("type");
    if (!type) Fail("'type' is missing");
    const auto* name = type ? Expect<std::string>(*type, "a type's name") : nullptr;
    return name ? content.Types().Find(*name, *this) : nullptr;
}

// Inside a template, a path may start with the root's name or leave it out.
SceneObject* ContentReader::FindObject(const std::string& path) const {
    if (!root) return nullptr;
    if (!rootName.empty() && path == rootName) return root;
    const bool namesRoot = !rootName.empty() && path.starts_with(rootName + "/");
    SceneObject* found = namesRoot ? root->FindChild(path.substr(rootName.size() + 1)) : nullptr;
    // Trying the whole path last serves a child that bears the root's name. If the root `Door` has
    // a child `Door` with a `Knob`, then `Door/Knob` is first sought as `Knob` directly below the
    // root, and then found through the child.
    return found ? found : root->FindChild(path);
}

std::vector<std::string> ContentReader::ObjectPaths() const {
    std::vector<std::string> paths;
    if (root) CollectPaths(*root, "", paths);
    // Suggestions cover both spellings that `FindObject` accepts, with and without the root's
    // name.
    if (root && !rootName.empty()) CollectPaths(*root, rootName + "/", paths);
    return paths;
}

} // namespace Engine
