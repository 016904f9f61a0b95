/*
 * Builds scenes and templates from JSON in two passes. The first makes the objects and attaches
 * their components, noting each component's JSON in `unread`; the second, `ReadFields`, fills the
 * fields in, so that a field can name something that comes later in the file. `CheckCopies` then
 * follows the filled fields to find copies that loop or nest too deep. What the files list is
 * charged through `Afford`, and after its first refusal the later passes do nothing.
 */
#include "Engine/Scene/SceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "Engine/Core/Text.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

constexpr int kDeepest = 200;

// A missing key gives back the fallback. `ReadObject` passes the object's present value, which is
// how a placed copy keeps what its template set.
template <class T>
T ValueOr(const Json& json, std::string_view key, T fallback, Reader& reader) {
    if (const Json* value = json.Find(key)) {
        const Reader::Scope scope(reader, key);
        KindOf<T>().Read(&fallback, *value, reader);
    }
    return fallback;
}

// A missing name and one that is not text both give "", which callers treat as unnamed.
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

/// The copies that the components of one file make, as links from each object whose copy makes them to what
/// they copy. It finds copies that lead back to what makes them, and copies within copies that nest deeper
/// than play makes them. Loops through other files are refused as their references are read.
class CopyLinks {
public:
    struct Link {
        const SceneObject* target;
        const Component* by;
        const FieldInfo* field;

        // Only these links add depth; `FindLoop` follows links of every kind.
        bool Nests() const { return field->copying == FieldInfo::Copying::AsCreated; }
    };

    struct Loop {
        Link closing;
        std::vector<std::string> names; ///< Of the objects on it, the first again at the end.
    };

    /// `nestingOfTemplate` tells how deep copies nest within a copy of a template of another file.
    CopyLinks(Scene& scene, std::function<int(const std::string&)> nestingOfTemplate)
        : scene(scene), nestingOfTemplate(std::move(nestingOfTemplate)) {
        for (const Component* component : scene.Top().GetComponentsInChildren<Component>(Include::Inactive)) {
            for (const FieldInfo& field : component->GetType().fields) {
                if (field.copying != FieldInfo::Copying::No) Add(*component, field);
            }
        }
        FindNesting();
    }

    const std::map<const SceneObject*, std::vector<Link>>& All() const { return linksFrom; }

    /// The first loop found, walked without recursion, however long it is.
    std::optional<Loop> FindLoop() const {
        std::set<const SceneObject*> walked;
        for (const SceneObject* start : scene.Top().Hierarchy(Include::Inactive)) { // So the first loop is named.
            // An object walked from an earlier start led to no loop, or the search would have
            // ended there, so it is not walked again.
            if (!linksFrom.contains(start) || !walked.insert(start).second) continue;
            // Each step holds an object and the index of its next link to follow. If A copies B
            // and B copies A, the road grows to A, B; then B's link finds A on the road, and the
            // names become A, B, A.
            std::vector<std::pair<const SceneObject*, std::size_t>> road{{start, 0}};
            while (!road.empty()) {
                const std::vector<Link>& links = LinksFrom(*road.back().first);
                if (road.back().second == links.size()) {
                    road.pop_back();
                    continue;
                }
                // The index moves on before the target is entered, so the walk continues with the
                // next link when it comes back.
                const Link& link = links[road.back().second++];
                if (!InFile(*link.target)) continue;
                const auto back =
                    std::ranges::find(road, link.target, &std::pair<const SceneObject*, std::size_t>::first);
                // The road is searched before `walked`, which holds the road's objects too. In the
                // other order a loop would pass for something already dealt with.
                if (back != road.end()) {
                    Loop loop{link, {}};
                    for (auto at = back; at != road.end(); ++at) loop.names.push_back(at->first->Path());
                    loop.names.push_back(link.target->Path());
                    return loop;
                }
                if (walked.insert(link.target).second) road.emplace_back(link.target, 0);
            }
        }
        return std::nullopt;
    }

    /// How deep copies nest within a copy of `object`, itself included.
    int Nesting(const SceneObject& object) const {
        // The links gathered here cover this file only, so the depth of an object from elsewhere
        // is asked for by its file's path.
        if (!InFile(object)) return nestingOfTemplate(object.GetScene().Path());
        const auto known = nesting.find(&object);
        return known == nesting.end() ? 1 : known->second; // Within a loop, which is refused on its own, it is 1.
    }

private:
    bool InFile(const SceneObject& object) const { return &object.GetScene() == &scene; }

    const std::vector<Link>& LinksFrom(const SceneObject& object) const {
        // Gives objects without links something that outlives the call to refer to.
        static const std::vector<Link> none;
        const auto found = linksFrom.find(&object);
        return found == linksFrom.end() ? none : found->second;
    }

    // A copy of each object above the component, the component's own included, makes a copy of the target,
    // except where the target holds both the component and the object above it: play refuses that copy.
    void Add(const Component& by, const FieldInfo& field) {
        Described* named = field.kind->Target(field.In(WholeOf(const_cast<Component&>(by))));
        const auto* target = dynamic_cast<const SceneObject*>(named);
        // Copying a component means copying the object it sits on, so the link leads to that
        // object.
        if (const auto* component = dynamic_cast<const Component*>(named)) target = &component->Object();
        if (!target) return;
        for (const SceneObject* above = &by.Object(); above; above = above->Parent()) {
            if (!(target->IsWithin(*above) && by.Object().IsWithin(*target)))
                linksFrom[above].push_back({target, &by, &field});
        }
    }

    // From the objects whose copies copy nothing of this file back to those that copy them, without recursion.
    void FindNesting() {
        // Counts, for each object, the nesting links whose targets have no known depth yet.
        // `copiedFrom` holds the same links the other way round.
        std::map<const SceneObject*, int> unknownLinks;
        std::map<const SceneObject*, std::vector<const SceneObject*>> copiedFrom;
        for (const auto& [from, links] : linksFrom) {
            unknownLinks.try_emplace(from, 0);
            for (const Link& link : links) {
                // Targets in other files are not counted, as `Nesting` can answer for them at
                // once.
                if (!link.Nests() || !InFile(*link.target)) continue;
                // Two links to one target count twice here and stand twice in `copiedFrom`, so the
                // countdown below still ends at 0.
                ++unknownLinks[from];
                unknownLinks.try_emplace(link.target, 0);
                copiedFrom[link.target].push_back(from);
            }
        }
        std::vector<const SceneObject*> ready;
        for (const auto& [object, count] : unknownLinks) {
            if (count == 0) ready.push_back(object);
        }
        // Objects on a loop, and those that lead into one, do not reach 0. They are left out of
        // `nesting`, and the work still ends.
        while (!ready.empty()) {
            const SceneObject* object = ready.back();
            ready.pop_back();
            int deepest = 0;
            for (const Link& link : LinksFrom(*object)) {
                if (link.Nests()) deepest = std::max(deepest, Nesting(*link.target));
            }
            // If C copies nothing, B copies C, and A copies both, then C gets 1, B gets 1 + 1 = 2,
            // and A gets 1 + max(2, 1) = 3.
            nesting[object] = 1 + deepest;
            for (const SceneObject* from : copiedFrom[object]) {
                if (--unknownLinks[from] == 0) ready.push_back(from);
            }
        }
    }

    Scene& scene;
    std::function<int(const std::string&)> nestingOfTemplate;
    std::map<const SceneObject*, std::vector<Link>> linksFrom;
    std::map<const SceneObject*, int> nesting;
};

} // namespace

SceneBuilder::SceneBuilder(Content& content, Problems& problems)
    : content(content), problems(problems), budget(content.budget) {
    // Undone in the destructor, so the count comes right however the build ends.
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
    // The order matters: the fields need the whole tree in place, and the check for copies reads
    // its links out of the fields.
    ReadFields(scene);
    CheckCopies(scene);
}

void SceneBuilder::BuildTemplate(Scene& holder) {
    ReadTemplate(holder.Top().NewChild(""), holder.Path(), true);
    ReadFields(holder);
    const int nesting = CheckCopies(holder);
    // Stored under the normalized path, as `CheckCopies` looks it up, so that `a/../b` and `b`
    // mean the same file. Files that copy this template add its depth to their own.
    content.reaches[std::filesystem::path(holder.Path()).lexically_normal()].nesting = nesting;
}

void SceneBuilder::ReadTemplate(SceneObject& object, const std::string& path, bool isNew) {
    const Json* json = content.GetJson(path, problems);
    if (!json) return;
    std::string name = NameIn(*json);
    if (name.empty()) name = NameFromPath(path);
    // An object that is being filled through `from` was charged when it was made, so only a new
    // one is charged here.
    if (ContentReader reader(content, problems, path, name); isNew && !Afford({.objects = 1}, reader)) return;
    // `ReadFrom` looks here to refuse a template that contains itself, so the entry has to stay
    // until the object and all below it are read.
    openTemplates.push_back(json);
    ReadObject(object, *json, {path, &object, name}, name);
    openTemplates.pop_back();
    // Replaces a name left by a template that this one is itself made from. A name given where the
    // template is placed still wins, because `ReadObject` reads it after `from`.
    object.name = name;
}

void SceneBuilder::ReadObject(SceneObject& object, const Json& json, const Source& source, const std::string& place) {
    ContentReader reader(content, problems, source.file, place);
    // The depth grows through `children` and `from` alike, since both come back to this method.
    if (depth == kDeepest) reader.Fail("nested more than {0} deep", kDeepest);
    if (depth == kDeepest || !reader.Expect<Json::Object>(json, "an object")) return;
    reader.RefuseUnknownKeys(
        json, {"name", "from", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});

    // Nothing between here and the decrement returns. An early return would leave the depth too
    // high for every object read afterwards.
    ++depth;
    // Comes first, so that the keys below amend what the template made. A template with scale 2
    // keeps it unless this entry has a `scale` of its own.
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
    // The test for self-containment compares parsed documents by address, so it relies on
    // `GetJson` giving the same pointer for the same file.
    if (!path->ends_with(Content::kTemplateEnding)) reader.Fail("'{0}' is not a *{1}", *path, Content::kTemplateEnding);
    else if (Contains(openTemplates, content.GetJson(*path, problems))) reader.Fail("'{0}' contains itself", *path);
    else {
        // `ReadComponents` copies this chain into each entry of `unread`, because the fields are
        // read long after the chain has been unwound.
        placing.push_back(std::filesystem::path(*path).lexically_normal());
        ReadTemplate(object, *path, false);
        placing.pop_back();
    }
}

void SceneBuilder::ReadComponents(SceneObject& object, const Json& list, const Source& source,
                                  const std::string& place) {
    ContentReader reader(content, problems, source.file, place + ".components");
    const auto* items = reader.Expect<Json::Array>(list, "a list of components");
    // Taken before the loop, so an entry can amend what a template brought but not what this same
    // list has just added. With two inherited components of one type and three entries for it, the
    // first two amend and the third attaches a new one.
    std::vector<Component*> inherited = object.GetComponents<Component>();
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const Reader::Scope scope(reader, i);
        const TypeInfo* type = reader.ReadType((*items)[i]);
        if (type && !type->newComponent) reader.Fail("{0} is not a component", type->name);
        if (!type || !type->newComponent) continue;
        // The type must be the very same; a derived one does not count as a match.
        Component* amended = Take(inherited, [&](const Component* it) { return &it->GetType() == type; });
        if (!amended && !Afford({.components = 1}, reader)) return;
        // A component that is amended gets several entries, the template's before those of the
        // file that places it, so the placing file's values are read last and win. The entry
        // points into the parsed document, which must stay in place until `ReadFields` is done.
        unread.push_back(
            {amended ? amended : &object.Attach(*type), &(*items)[i], source, place + "." + type->name, placing});
    }
}

/// Adds what a component needs beside it and the files left out. It runs once every file that amends the
/// object has been read, so what a scene adds to a placed copy counts.
void SceneBuilder::AddRequired(SceneObject& object) {
    // Looks at the object afresh for each need, so that what one need has just added can also meet
    // the next.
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
    // Taken before any child is made, so two new entries with the same name become two objects
    // rather than one amended twice.
    std::vector<SceneObject*> inherited = parent.Children();
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const std::string name = NameIn((*items)[i]);
        SceneObject* amended =
            Take(inherited, [&](const SceneObject* it) { return !name.empty() && it->name == name; });
        // A child "Door" of "Room" is placed at "Room/Door". Without a name, the third child is
        // "Room.children[2]", and the third root "objects[2]".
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
    // Goes before the components are gathered, so that the added ones also get `OnReset` and
    // `OnValidate`, and fields can refer to them.
    for (SceneObject* object : scene.Top().Hierarchy(Include::Inactive)) AddRequired(*object);
    const std::vector<Component*> components = scene.Top().GetComponentsInChildren<Component>(Include::Inactive);
    // Runs before the fields are read, so the values in the files replace the defaults it sets and
    // not the other way round.
    for (Component* component : components) Guarded([&] { component->OnReset(); });
    std::vector<std::string>& chain = content.templatesInBuild;
    const std::size_t ownChain = chain.size();
    for (const auto& [component, json, source, place, placedFrom] : unread) {
        ContentReader reader(content, problems, source.file, place, source.root, source.rootName);
        const TypeInfo& type = component->GetType();
        // Only the growth is charged, as an earlier entry may have paid for the rest: if a
        // template gave 2 listeners and this entry leaves 3, the cost is 1.
        const int listeners = type.ListenerCount(WholeOf(*component));
        chain.insert(chain.end(), placedFrom.begin(), placedFrom.end()); // So a loop's path names every file.
        type.Read(WholeOf(*component), *json, reader, "type");
        chain.resize(ownChain);
        if (!Afford({.listeners = type.ListenerCount(WholeOf(*component)) - listeners}, reader)) return;
    }
    // Waits until every entry has been read, since a component may be amended by a later one.
    for (Component* component : components) Guarded([&] { component->OnValidate(); });
}

int SceneBuilder::CheckCopies(Scene& scene) {
    // The fields may be unread or half read by now, so there are no links worth following.
    if (refused) return 1;
    const CopyLinks links(scene, [&](const std::string& path) {
        // A template without a recorded depth counts as 1, a copy with nothing nested in it.
        const auto reach = content.reaches.find(std::filesystem::path(path).lexically_normal());
        return reach == content.reaches.end() ? 1 : reach->second.nesting;
    });
    const auto readerAt = [&](const CopyLinks::Link& link) {
        // Finds the first entry for the component, to name the file and place it came from. One
        // that `AddRequired` attached has no entry, so the scene's path and the component's own
        // path stand in.
        const auto read = std::ranges::find(unread, link.by, &Unread::component);
        const Unread* found = read == unread.end() ? nullptr : &*read;
        return ContentReader(content, problems, found ? found->source.file : scene.Path(),
                             (found ? found->place : link.by->Path()) + "." + link.field->name);
    };
    if (const auto loop = links.FindLoop())
        readerAt(loop->closing).Fail("'{0}' leads back to itself: {1}", loop->names.front(), Join(loop->names, " > "));
    for (const auto& [from, outgoing] : links.All()) {
        for (const CopyLinks::Link& link : outgoing) {
            // The same link is also listed under the objects above the component. Looking only at
            // the component's own object reports it once.
            const int nesting = &link.by->Object() == from && link.Nests() ? links.Nesting(*link.target) : 0;
            if (nesting > SceneObject::kDeepestCopies)
                readerAt(link).Fail("copies within copies would nest {0} deep, and play makes them at most {1} deep",
                                    nesting, SceneObject::kDeepestCopies);
        }
    }
    const std::vector<SceneObject*> roots = scene.Roots();
    // For a template, the first root is the template itself, and `BuildTemplate` records this
    // depth for the files that copy it.
    return roots.empty() ? 1 : links.Nesting(*roots.front());
}

// Reports only the first refusal. After that each call fails silently, so the callers can simply
// return, and one overrun does not bring a problem for every entry that is left.
bool SceneBuilder::Afford(const Budget::Cost& cost, Reader& reader) {
    if (refused) return false;
    const std::string tooMuch = budget.Take(cost);
    if (tooMuch.empty()) return true;
    reader.Fail("{0}", tooMuch);
    refused = true;
    return false;
}

} // namespace Engine
