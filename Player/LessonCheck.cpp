/*
 * Looks through a build's lesson content for mistakes that would stop or mislead a lesson, and
 * reports each with its file and place. CheckLessons first indexes the tasks, sign-in panels and
 * sequence managers of the build list, because the checks of single assets need to know which
 * scenes use them. It then sends each task graph, roster and service configuration to its own
 * check, and ends with the checks that span scenes. Findings go to the caller's lists of errors
 * and warnings; the content is only read.
 */
#include "Player/LessonCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Engine/Core/Text.h"
#include "Engine/Services/Http.h"
#include "Player/BuildList.h"
#include "Player/CatalogueCheck.h"
#include "Runtime/Reporting/ORVDatabaseConfig.h"
#include "Runtime/Session/ORVRosterData.h"
#include "Runtime/Session/ORVStudentPINLogin.h"
#include "Runtime/Tasks/BoundGraph.h"
#include "Runtime/Tasks/ExploreModeBehavior.h"
#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Runtime/Tasks/ORVTask.h"
#include "Runtime/Tasks/TaskGraphData.h"

namespace Player {
namespace {

using namespace Engine;
using ORV::ORVRosterData;

/// A task of a scene of the build list.
struct HeldTask {
    // Counts in the order of the build list, so it also selects from the list's Paths and Scenes.
    std::size_t sceneIndex;
    std::string scene;
    std::string object;
};

struct SignInPanel {
    std::string scene;
    std::string object;
    int pinLength;
};

/// What the lesson checks look up in the build list: its tasks by name, its sign-in panels by the roster that
/// they read (however its path is spelt), and its graphs by the scenes that run them.
struct BuildListIndex {
    // Holders of one name stand in the order in which the build list gives them, and
    // CheckTaskNames reports the later ones against the earlier.
    std::map<std::string, std::vector<HeldTask>> tasks;
    // Keyed by the address of the loaded asset, so a lookup works only with the object that the
    // panels themselves refer to.
    std::map<const Asset*, std::vector<SignInPanel>> panels;
    std::set<const Asset*> explored; ///< Graphs whose tasks explore mode starts all at once, whatever the paths.
    std::map<const Asset*, std::set<std::size_t>> runners; ///< The scenes whose sequence manager runs each graph.
    std::set<std::size_t> handed;                          ///< Scenes to which a course hands a graph.

    /// The task names of the scene at `index` and of the scenes that can be loaded with it.
    std::vector<std::string> TasksNear(const BuildList& list, std::size_t index) const {
        std::vector<std::string> names;
        for (const auto& [name, holders] : tasks) {
            // One holder within reach is enough, so a name is listed once however many tasks bear
            // it.
            if (std::ranges::any_of(
                    holders, [&](const HeldTask& held) { return list.AreLoadedTogether(held.sceneIndex, index); }))
                names.push_back(name);
        }
        return names;
    }
};

BuildListIndex IndexBuildList(const BuildList& list) {
    BuildListIndex lookup;
    // A module's graph replaces the one of the manager in the scene that its transition loads.
    const auto managers = list.All<ORV::ORVSequenceManager>();
    for (const ModuleScene& entry : ModuleScenes(list)) {
        const bool run =
            std::ranges::any_of(managers, [&](const auto& manager) { return manager.first == entry.sceneIndex; });
        // A module counts only if its scene has a sequence manager to take the graph. One without
        // a graph leaves the manager with its own.
        if (!run || !entry.module->taskGraph) continue;
        lookup.runners[entry.module->taskGraph.get()].insert(entry.sceneIndex);
        lookup.handed.insert(entry.sceneIndex);
    }
    for (const auto& [index, manager] : managers) {
        // The manager's own graph is entered beside any that a module hands over, so one scene may
        // stand under two graphs and both are checked against its tasks.
        if (manager->taskGraph) lookup.runners[manager->taskGraph.get()].insert(index);
    }
    for (const auto& [index, task] : list.All<ORV::ORVTask>()) {
        // Unnamed tasks stay out of the index, so they neither satisfy a node nor count as sharing
        // a name.
        if (!task->taskName.empty())
            lookup.tasks[task->taskName].push_back({index, list.Paths()[index], task->Object().Path()});
    }
    for (const auto& [index, panel] : list.All<ORV::ORVStudentPINLogin>()) {
        if (panel->rosterData)
            lookup.panels[panel->rosterData.get()].push_back(
                {list.Paths()[index], panel->Object().Path(), panel->pinLength});
    }
    for (const auto& [index, manager] : list.All<ORV::ORVSequenceManager>()) {
        const auto* explore = manager->Object().GetComponent<ORV::ExploreModeBehavior>();
        // A manager without a graph enters a null here, which does no harm, since lookups use the
        // address of a real graph.
        if (explore && explore->enableAllTasksOnStart) lookup.explored.insert(manager->taskGraph.get());
    }
    return lookup;
}

/// The place in the file of the node at `index` of `GetAllNodes`.
std::string PlaceOfNode(const ORV::TaskGraphData& graph, std::size_t index) {
    // The order has to match that of GetAllNodes, because the index is turned into a place by
    // taking off the length of each list in turn. With three task nodes and two gate nodes, index
    // 4 is past the tasks, becomes 1 and gives gateNodes[1].
    const std::array<std::pair<const char*, std::size_t>, 6> lists{{
        {"taskNodes", graph.taskNodes.size()},
        {"gateNodes", graph.gateNodes.size()},
        {"checkpointNodes", graph.checkpointNodes.size()},
        {"branchNodes", graph.branchNodes.size()},
        {"startNodes", graph.startNodes.size()},
        {"endNodes", graph.endNodes.size()},
    }};
    for (const auto& [name, size] : lists) {
        if (index < size) return Format("{0}[{1}]", name, index);
        index -= size;
    }
    // An index past the last list gives an empty place.
    return {};
}

/// Follows the connections that a run may follow: from a start on success, from a task on any outcome. A run
/// that comes to a gate, checkpoint or branch stops there.
std::vector<bool> ReachedByRuns(const ORV::BoundGraph& graph) {
    using ORV::ConnectionType;
    std::vector<bool> reached(graph.nodes.size());
    // A stack of nodes still to visit, seeded with every start. The order of visits does not
    // matter, as only the set of reached nodes is returned.
    std::vector<const ORV::BoundNode*> waiting(graph.starts.begin(), graph.starts.end());
    while (!waiting.empty()) {
        const ORV::BoundNode& node = *waiting.back();
        waiting.pop_back();
        // The distance from the first node is the index, which holds because starts and exits
        // point into the graph's own node array.
        const auto index = static_cast<std::size_t>(&node - graph.nodes.data());
        // A node can be pushed several times before its first visit, and connections may form a
        // loop, such as a retry that leads back to its task. Skipping visited nodes is what makes
        // the walk end.
        if (reached[index]) continue;
        reached[index] = true;
        // Marking comes before this test, so a gate, checkpoint or branch counts as reached though
        // nothing beyond it does. CheckPaths relies on that to warn about it.
        if (node.type != ORV::NodeType::Start && node.type != ORV::NodeType::Task) continue;
        for (const ORV::BoundNode::Exit& exit : node.exits) {
            const bool taken =
                node.type == ORV::NodeType::Start
                    ? exit.IsTakenFor(ConnectionType::Success)
                    : std::ranges::any_of(
                          std::array{ConnectionType::Success, ConnectionType::Failure, ConnectionType::Retry},
                          [&](ConnectionType outcome) { return exit.IsTakenFor(outcome); });
            if (taken) waiting.push_back(exit.to);
        }
    }
    return reached;
}

void CheckPaths(const ORV::TaskGraphData& graph, const std::string& path, Problems& warnings) {
    const ORV::BoundGraph bound(graph);
    // The records, the bound nodes and the reached flags are all read with one index, so
    // GetAllNodes and BoundGraph must keep the same order.
    const std::vector<const ORV::BaseNodeData*> records = graph.GetAllNodes();
    const auto nameOf = [&](std::size_t index) {
        const auto* task = dynamic_cast<const ORV::TaskNodeData*>(records[index]);
        // Tasks are shown by the name that scenes use, other nodes by their id.
        return task ? task->taskName : records[index]->nodeId;
    };
    const std::vector<bool> reached = ReachedByRuns(bound);
    bool endsSomewhere = false;
    for (std::size_t index = 0; index < bound.nodes.size(); ++index) {
        const ORV::BoundNode& node = bound.nodes[index];
        Reader reader(warnings, path, PlaceOfNode(graph, index));
        switch (node.type) {
        case ORV::NodeType::End:
            // An end that is not reached draws no warning of its own; one reached end is enough
            // for the whole graph.
            endsSomewhere = endsSomewhere || reached[index];
            break;
        case ORV::NodeType::Task:
            // An unreached task gets only this warning, as its connections do not matter until a
            // run can come to it. A reached task with no connections at all is passed over, and
            // only one whose connections all miss success is reported.
            if (!reached[index])
                reader.Fail("no path from a start node reaches the task '{0}', so it is never run", nameOf(index));
            else if (!node.exits.empty() && std::ranges::none_of(node.exits, [](const ORV::BoundNode::Exit& exit) {
                         return exit.IsTakenFor(ORV::ConnectionType::Success);
                     }))
                reader.Fail("no connection from the task '{0}' follows its success, so a run that passes it stops "
                            "there",
                            nameOf(index));
            break;
        case ORV::NodeType::Gate:
        case ORV::NodeType::Checkpoint:
        case ORV::NodeType::Branch:
            if (reached[index])
                reader.Fail("a run that comes to the {0} node '{1}' stops there, since {0} nodes are not run",
                            ToLower(Format("{0}", node.type)), nameOf(index));
            break;
        case ORV::NodeType::Start:
            break;
        }
    }
    // This can come on top of the warnings above: a start that leads only to a gate gives one for
    // the gate and one for the missing end.
    if (!endsSomewhere) Reader(warnings, path).Fail("no path from a start node reaches an end node, so no run ends");
}

void CheckGraph(const ORV::TaskGraphData& graph, const std::string& path, const BuildList& list,
                const BuildListIndex& lookup, Problems& errors, Problems& warnings) {
    const std::vector<std::string> invalid = graph.ValidateGraph();
    Reader reader(errors, path);
    for (const std::string& error : invalid) reader.Fail("{0}", error);
    // Which tasks a scene that does not load holds, and whether it explores the graph, is unknown: its own errors
    // say what to mend first.
    if (!list.IsWhole()) return;
    // Paths are followed only in a graph that passed validation. Explored graphs are left out,
    // since their tasks start without being reached.
    if (invalid.empty() && !lookup.explored.contains(&graph)) CheckPaths(graph, path, warnings);
    const auto runners = lookup.runners.find(&graph);
    std::vector<std::string> everyName;
    for (const auto& [name, holders] : lookup.tasks) everyName.push_back(name);
    for (std::size_t index = 0; index < graph.taskNodes.size(); ++index) {
        const std::string& name = graph.taskNodes[index].taskName;
        // The index holds no empty names, so a lookup would always miss.
        if (name.empty()) continue;
        Reader reader(errors, path, Format("taskNodes[{0}].taskName", index));
        // When no scene runs the graph there is no scene to measure against, so a task anywhere in
        // the build list will do.
        if (runners == lookup.runners.end()) {
            if (!lookup.tasks.contains(name))
                reader.Fail("no scene of the build list holds a task named '{0}'{1}, so a run stops at its node", name,
                            DidYouMean(name, everyName));
            continue;
        }
        // Each scene that runs the graph is judged by itself. If scenes A and B both run it, are
        // never loaded together, and only A holds the task, the error names B alone.
        for (const std::size_t scene : runners->second) {
            const std::vector<std::string> near = lookup.TasksNear(list, scene);
            if (Contains(near, name)) continue;
            // A name found nowhere is probably misspelt, while one held elsewhere is out of reach
            // from this scene. The suggestions come from the names within reach in both cases.
            if (!lookup.tasks.contains(name))
                reader.Fail("no scene of the build list holds a task named '{0}'{1}, so a run stops at its node", name,
                            DidYouMean(name, near));
            else
                reader.Fail("{0} runs this graph, and neither it nor a scene loaded with it holds a task named "
                            "'{1}'{2}, so a run stops at its node",
                            list.Paths()[scene], name, DidYouMean(name, near));
        }
    }
}

/// A manager without a graph of its own runs only the graph that a course hands it.
void CheckManagers(const BuildList& list, const BuildListIndex& lookup, Problems& errors) {
    for (const auto& [index, manager] : list.All<ORV::ORVSequenceManager>()) {
        // A scene counts as handed only if a module for it does have a graph, so a course that
        // brings none does not excuse an empty manager.
        if (manager->taskGraph || lookup.handed.contains(index)) continue;
        Reader(errors, list.Paths()[index], manager->Object().Path() + ".ORVSequenceManager.taskGraph")
            .Fail("is empty, and no course hands this scene a graph, so the lesson never starts");
    }
}

bool FitsPanel(const std::string& pin, const SignInPanel& panel) {
    // The length must match exactly and only the digits 0 to 9 count: for a panel of four, 0427
    // fits, while 427 and 42a7 do not.
    return CountOf(pin) == panel.pinLength && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

/// A character that a log line shows escaped, as a name must not hold: a line break, a terminal's escape, any
/// other control character.
bool HoldsControls(const std::string& text) {
    return std::ranges::any_of(Characters(text), [](const std::string& character) {
        // The backslash is exempt because it is an ordinary visible character, even if escaping
        // alters it.
        return character != "\\" && EscapeControls(character) != character;
    });
}

void CheckRoster(const ORVRosterData& roster, const std::string& path, const BuildListIndex& lookup, Problems& errors) {
    const std::vector<std::string> repeated = roster.FindDuplicatePINs();
    // Gives the reference below something lasting to bind to when no panel reads this roster. The
    // PINs are then not held against any length.
    static const std::vector<SignInPanel> none;
    const auto found = lookup.panels.find(&roster);
    const std::vector<SignInPanel>& panels = found == lookup.panels.end() ? none : found->second;
    for (std::size_t index = 0; index < roster.students.size(); ++index) {
        const ORVRosterData::StudentEntry& student = roster.students[index];
        const std::string who = student.name.empty() ? "a student without a name" : student.name;
        Reader named(errors, path, Format("students[{0}].name", index));
        if (student.name.empty()) named.Fail("is empty");
        else if (HoldsControls(student.name))
            named.Fail("'{0}' holds a line break or another control character, which a name must not", who);

        Reader reader(errors, path, Format("students[{0}].pin", index));
        if (student.pin.empty()) {
            reader.Fail("{0} has no PIN, and cannot sign in", who);
            // The tests below would only complain again about the same empty PIN.
            continue;
        }
        // The search always succeeds, as the student is in the list being searched. The first
        // holder of a PIN is not reported: if three students share one, the second and the third
        // each get an error that names the first.
        const auto first = std::ranges::find(roster.students, student.pin, &ORVRosterData::StudentEntry::pin);
        if (Contains(repeated, student.pin) && &*first != &student)
            reader.Fail("{0} has the same PIN as {1}, and only {1} can sign in with it", who, first->name);
        // Panels may differ in length, so a PIN can fit one and fail another, and each misfit is
        // reported with its panel.
        for (const SignInPanel& panel : panels) {
            if (!FitsPanel(student.pin, panel))
                reader.Fail("{0} cannot type this PIN on the sign-in panel {1} of {2}, which takes {3} digits", who,
                            panel.object, panel.scene, panel.pinLength);
        }
    }
}

/// A task name held twice in scenes that are loaded at once unbinds every task of a graph that runs then.
void CheckTaskNames(const BuildList& list, const BuildListIndex& lookup, Problems& errors) {
    for (const auto& [name, holders] : lookup.tasks) {
        // Each holder is compared only with those before it and reports at most one clash. Three
        // holders that are all loaded together give two errors, both against the first, and not
        // one for each of the three pairs.
        for (std::size_t later = 1; later < holders.size(); ++later) {
            const HeldTask& task = holders[later];
            const auto clash =
                std::find_if(holders.begin(), holders.begin() + static_cast<long>(later), [&](const HeldTask& earlier) {
                    return list.AreLoadedTogether(task.sceneIndex, earlier.sceneIndex);
                });
            // The search gives back its own end when no earlier holder is ever loaded together
            // with this one, and the shared name is then harmless.
            if (clash == holders.begin() + static_cast<long>(later)) continue;
            Reader(errors, task.scene, task.object + ".ORVTask.taskName")
                .Fail("'{0}' is also the name of the task on {1} in {2}, and while both are loaded no graph binds "
                      "any of its tasks",
                      name, clash->object, clash->scene);
        }
    }
}

/// The outermost of the objects on the way to `object` that shares its name with a sibling, if any: a path of names
/// reaches only the first of them.
const SceneObject* SharedNameOnTheWay(const Scene& scene, const SceneObject& object) {
    const SceneObject* shared = nullptr;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const std::vector<SceneObject*> siblings = step->Parent() ? step->Parent()->Children() : scene.Roots();
        // The object is among its own siblings, so a count of one means a unique name. Walking
        // upwards and overwriting leaves the outermost match: for Room/Desk/Lamp with two Rooms
        // and two Lamps, the Room is returned, where the path first goes astray.
        if (std::ranges::count(siblings, step->name, &SceneObject::name) > 1) shared = step;
    }
    return shared;
}

/// Whether a field of this kind refers to an object or a component, or lists such references.
bool IsReference(const Kind& kind, const TypeRegistry& types) {
    // Kept in a variable of its own because the view below points into it.
    const std::string written = kind.Name();
    std::string_view name = written;
    if (name.starts_with("list of ")) name.remove_prefix(std::string_view("list of ").size());
    // A record is never a reference, even if it shares its name with a registered type.
    return !kind.Record() && (name == "SceneObject" || std::ranges::any_of(types.All(), [&](const TypeInfo* type) {
                                  return type->name == name;
                              }));
}

/// A path that leads to one of two siblings of one name reaches the first, whichever was meant.
void CheckNamesReached(const BuildList& list, const TypeRegistry& types, Problems& warnings) {
    std::vector<std::tuple<std::size_t, std::string, std::string>> named; // Scene, place and path.
    // Both sources of paths, the targets of listeners and the reference fields of components, are
    // gathered first so that one loop can judge them alike.
    for (const AuthoredListener& listener : list.Listeners())
        named.emplace_back(listener.sceneIndex, listener.place, listener.target);
    for (const auto& [index, component] : list.All<Component>()) {
        const TypeInfo& type = component->GetType();
        for (const FieldInfo& field : type.fields) {
            if (!IsReference(*field.kind, types)) continue;
            const Json written = field.kind->Write(field.In(WholeOf(*component)), Audience::Person);
            const auto* items = written.As<Json::Array>();
            // A single value is wrapped in an array so that plain fields and lists take the same
            // route. Items that are not written as strings hold no path and are skipped.
            for (const Json& item : items ? *items : Json::Array{written}) {
                if (item.As<std::string>())
                    named.emplace_back(index, Format("{0}.{1}.{2}", component->Object().Path(), type.name, field.name),
                                       *item.As<std::string>());
            }
        }
    }
    for (const auto& [index, place, path] : named) {
        Scene& scene = *list.Scenes()[index];
        const SceneObject* target = scene.Top().FindChild(path);
        // A path that leads nowhere is passed over, as this check concerns only paths that do
        // arrive.
        const SceneObject* shared = target ? SharedNameOnTheWay(scene, *target) : nullptr;
        if (!shared) continue;
        Reader(warnings, list.Paths()[index], place)
            .Fail("'{0}' reaches only the first of the objects named '{1}' {2}", path, shared->name,
                  shared->Parent() ? Format("in {0}", shared->Parent()->Path())
                                   : std::string("at the top of the scene"));
    }
}

void CheckService(const ORV::ORVDatabaseConfig& config, const std::string& path, Problems& warnings) {
    // An empty answer means that requests to this address are accepted. The message shows the
    // address without its user info, to keep credentials out of the report.
    const std::string refused = RefusalOf(config.apiBaseUrl);
    if (!refused.empty())
        Reader(warnings, path, "apiBaseUrl")
            .Fail("every request to '{0}' is refused: {1}", WithoutUserInfo(config.apiBaseUrl), refused);
}

} // namespace

void CheckLessons(Content& content, Problems& errors, Problems& warnings) {
    const BuildList list(content);
    const BuildListIndex lookup = IndexBuildList(list);
    for (const std::string& path : content.Files()) {
        if (!path.ends_with(Content::kAssetEnding)) continue;
        // Problems met while loading go to this separate list, so the caller's lists gain only
        // what the checks find.
        Problems reported;
        const std::shared_ptr<Asset> asset = content.GetAsset(path, reported);
        // A cast of a null asset gives null, so a file that did not load passes by all three of
        // these checks.
        if (const auto* graph = dynamic_cast<const ORV::TaskGraphData*>(asset.get()))
            CheckGraph(*graph, path, list, lookup, errors, warnings);
        if (const auto* roster = dynamic_cast<const ORVRosterData*>(asset.get()))
            CheckRoster(*roster, path, lookup, errors);
        if (const auto* config = dynamic_cast<const ORV::ORVDatabaseConfig*>(asset.get()))
            CheckService(*config, path, warnings);
        CheckSceneReferences(asset.get(), path, list, errors, warnings);
    }
    CheckTaskNames(list, lookup, errors);
    CheckManagers(list, lookup, errors);
    CheckNamesReached(list, content.Types(), warnings);
    CheckLobbyCalls(list, errors);
    CheckLobby(list, errors, warnings);
}

} // namespace Player
