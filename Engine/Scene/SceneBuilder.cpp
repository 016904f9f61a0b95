#include "Engine/Scene/SceneBuilder.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

constexpr int kDeepest = 200;

template <class T>
T ValueOr(const Json& json, std::string_view key, T fallback, Reader& reader) {
    if (const Json* value = json.Find(key)) {
        const Reader::Scope scope(reader, key);
        KindOf<T>().Read(&fallback, *value, reader);
    }
    return fallback;
}

std::string NameIn(const Json& json) {
    const Json* name = json.Find("name");
    return name && name->As<std::string>() ? *name->As<std::string>() : "";
}

/// Removes the first of `candidates` that fits, so that two entries never amend the same one.
template <class T, class Fits>
T* Take(std::vector<T*>& candidates, Fits fits) {
    const auto found = std::ranges::find_if(candidates, fits);
    if (found == candidates.end()) return nullptr;
    T* taken = *found;
    candidates.erase(found);
    return taken;
}

} // namespace

SceneBuilder::SceneBuilder(Content& content, Problems& problems)
    : content(content), problems(problems), budget(content.budget) {
    ++content.buildersAtWork;
}

SceneBuilder::~SceneBuilder() { --content.buildersAtWork; }

void SceneBuilder::BuildScene(Scene& scene) {
    const Json* json = content.GetJson(scene.Path(), problems);
    Reader reader(problems, scene.Path());
    if (!json || !reader.Expect<Json::Object>(*json, "an object")) return;
    reader.RefuseUnknownKeys(*json, {"objects"});
    if (const Json* objects = json->Find("objects"))
        ReadChildren(scene.Top(), *objects, {scene.Path(), &scene.Top(), ""}, "");
    ReadFields(scene);
}

void SceneBuilder::BuildTemplate(Scene& holder) {
    ReadTemplate(holder.Top().NewChild(""), holder.Path(), true);
    ReadFields(holder);
}

void SceneBuilder::ReadTemplate(SceneObject& object, const std::string& path, bool isNew) {
    const Json* json = content.GetJson(path, problems);
    if (!json) return;
    std::string name = NameIn(*json);
    if (name.empty()) name = NameFromPath(path);
    if (ContentReader reader(content, problems, path, name); isNew && !Afford({.objects = 1}, reader)) return;
    openTemplates.push_back(json);
    ReadObject(object, *json, {path, &object, name}, name);
    openTemplates.pop_back();
    object.name = name;
}

void SceneBuilder::ReadObject(SceneObject& object, const Json& json, const Source& source, const std::string& place) {
    ContentReader reader(content, problems, source.file, place);
    if (depth == kDeepest) reader.Fail("nested more than {0} deep", kDeepest);
    if (depth == kDeepest || !reader.Expect<Json::Object>(json, "an object")) return;
    reader.RefuseUnknownKeys(
        json, {"name", "from", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});

    ++depth;
    if (const Json* from = json.Find("from")) ReadFrom(object, *from, reader);
    object.name = ValueOr(json, "name", object.name, reader);
    object.tag = ValueOr(json, "tag", object.tag, reader);
    object.layer = ValueOr(json, "layer", object.layer, reader);
    if (object.layer < 0 || object.layer > 31) reader.Fail("a layer is a number from 0 to 31");
    object.activeSelf = ValueOr(json, "active", object.activeSelf, reader);
    object.SetLocalPosition(ValueOr(json, "position", object.LocalPosition(), reader));
    object.SetLocalRotation(ValueOr(json, "rotation", object.LocalRotation(), reader));
    object.SetLocalScale(ValueOr(json, "scale", object.LocalScale(), reader));
    if (const Json* list = json.Find("components")) ReadComponents(object, *list, source, place);
    if (const Json* list = json.Find("children")) ReadChildren(object, *list, source, place);
    --depth;
}

void SceneBuilder::ReadFrom(SceneObject& object, const Json& from, Reader& reader) {
    const Reader::Scope scope(reader, "from");
    const auto* path = reader.Expect<std::string>(from, "the path of a template");
    if (!path || !reader.FindFile(*path)) return;
    if (!path->ends_with(Content::kTemplateEnding)) reader.Fail("'{0}' is not a *{1}", *path, Content::kTemplateEnding);
    else if (Contains(openTemplates, content.GetJson(*path, problems))) reader.Fail("'{0}' contains itself", *path);
    else {
        placing.push_back(std::filesystem::path(*path).lexically_normal());
        ReadTemplate(object, *path, false);
        placing.pop_back();
    }
}

void SceneBuilder::ReadComponents(SceneObject& object, const Json& list, const Source& source,
                                  const std::string& place) {
    ContentReader reader(content, problems, source.file, place + ".components");
    const auto* items = reader.Expect<Json::Array>(list, "a list of components");
    std::vector<Component*> inherited = object.GetComponents<Component>();
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const Reader::Scope scope(reader, i);
        const TypeInfo* type = reader.ReadType((*items)[i]);
        if (type && !type->newComponent) reader.Fail("{0} is not a component", type->name);
        if (!type || !type->newComponent) continue;
        Component* amended = Take(inherited, [&](const Component* it) { return &it->GetType() == type; });
        if (!amended && !Afford({.components = 1}, reader)) return;
        unread.push_back(
            {amended ? amended : &object.Attach(*type), &(*items)[i], source, place + "." + type->name, placing});
    }
}

/// Adds what a component needs beside it and the files left out. It runs once every file that amends the
/// object has been read, so what a scene adds to a placed copy counts.
void SceneBuilder::AddRequired(SceneObject& object) {
    const auto has = [&](const TypeInfo& needed) {
        return std::ranges::any_of(object.GetComponents<Component>(),
                                   [&](const Component* it) { return it->GetType().Answers(needed.name); });
    };
    for (const Component* component : object.GetComponents<Component>()) {
        for (const auto& [needed, added] : component->GetType().requirements) {
            if (!has(*needed)) object.Attach(*added);
        }
    }
}

void SceneBuilder::ReadChildren(SceneObject& parent, const Json& list, const Source& source, const std::string& place) {
    const std::string listPlace = place.empty() ? "objects" : place + ".children";
    const auto* items = Reader(problems, source.file, listPlace).Expect<Json::Array>(list, "a list of objects");
    std::vector<SceneObject*> inherited = parent.Children();
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const std::string name = NameIn((*items)[i]);
        SceneObject* amended =
            Take(inherited, [&](const SceneObject* it) { return !name.empty() && it->name == name; });
        const std::string childPlace = name.empty()    ? Format("{0}[{1}]", listPlace, i)
                                       : place.empty() ? name
                                                       : Format("{0}/{1}", place, name);
        if (!amended) { // What amends a copy is charged with the copy, so each object counts once.
            ContentReader reader(content, problems, source.file, childPlace);
            if (!Afford({.objects = 1}, reader)) return;
        }
        ReadObject(amended ? *amended : parent.NewChild(""), (*items)[i], source, childPlace);
    }
}

// What has been made is thrown away once the budget is spent, so its fields are not worth reading.
void SceneBuilder::ReadFields(Scene& scene) {
    if (refused) return;
    for (SceneObject* object : scene.Top().Hierarchy(Include::Inactive)) AddRequired(*object);
    const std::vector<Component*> components = scene.Top().GetComponentsInChildren<Component>(Include::Inactive);
    for (Component* component : components) Guarded([&] { component->OnReset(); });
    std::vector<std::string>& chain = content.templatesInBuild;
    const std::size_t ownChain = chain.size();
    for (const auto& [component, json, source, place, placedFrom] : unread) {
        ContentReader reader(content, problems, source.file, place, source.root, source.rootName);
        const TypeInfo& type = component->GetType();
        const int listeners = type.ListenerCount(WholeOf(*component));
        chain.insert(chain.end(), placedFrom.begin(), placedFrom.end()); // So a loop's path names every file.
        type.Read(WholeOf(*component), *json, reader, "type");
        chain.resize(ownChain);
        if (!Afford({.listeners = type.ListenerCount(WholeOf(*component)) - listeners}, reader)) return;
    }
    for (Component* component : components) Guarded([&] { component->OnValidate(); });
}

bool SceneBuilder::Afford(const Budget::Cost& cost, Reader& reader) {
    if (refused) return false;
    const std::string tooMuch = budget.Take(cost);
    if (tooMuch.empty()) return true;
    reader.Fail("{0}", tooMuch);
    refused = true;
    return false;
}

} // namespace Engine
