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
    std::size_t sceneIndex;
    std::string scene;
    std::string object;
};

struct SignInPanel {
    std::string scene;
    std::string object;
    int pinLength;
};

/// The tasks of the build list by name, and its sign-in panels by the roster that they read, however its
/// path is spelt.
struct Holdings {
    std::map<std::string, std::vector<HeldTask>> tasks;
    std::map<const Asset*, std::vector<SignInPanel>> panels;
    std::set<const Asset*> explored; ///< Graphs whose tasks explore mode starts all at once, whatever the paths.
};

Holdings ReadHoldings(const BuildList& list) {
    Holdings holdings;
    for (const auto& [index, task] : list.All<ORV::ORVTask>()) {
        if (!task->taskName.empty())
            holdings.tasks[task->taskName].push_back({index, list.Paths()[index], task->Object().Path()});
    }
    for (const auto& [index, panel] : list.All<ORV::ORVStudentPINLogin>()) {
        if (panel->rosterData)
            holdings.panels[panel->rosterData.get()].push_back(
                {list.Paths()[index], panel->Object().Path(), panel->pinLength});
    }
    for (const auto& [index, manager] : list.All<ORV::ORVSequenceManager>()) {
        const auto* explore = manager->Object().GetComponent<ORV::ExploreModeBehavior>();
        if (explore && explore->enableAllTasksOnStart) holdings.explored.insert(manager->taskGraph.get());
    }
    return holdings;
}

/// The place in the file of the node at `index` of `GetAllNodes`.
std::string PlaceOfNode(const ORV::TaskGraphData& graph, std::size_t index) {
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
    return {};
}

/// Follows the connections that a run follows: from a start on success, from a task on any outcome. A run
/// that comes to a gate, checkpoint or branch stops there.
std::vector<bool> ReachedByRuns(const ORV::BoundGraph& graph) {
    using ORV::ConnectionType;
    std::vector<bool> reached(graph.nodes.size());
    std::vector<const ORV::BoundNode*> waiting(graph.starts.begin(), graph.starts.end());
    while (!waiting.empty()) {
        const ORV::BoundNode& node = *waiting.back();
        waiting.pop_back();
        const auto index = static_cast<std::size_t>(&node - graph.nodes.data());
        if (reached[index]) continue;
        reached[index] = true;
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
    const std::vector<const ORV::BaseNodeData*> records = graph.GetAllNodes();
    const auto nameOf = [&](std::size_t index) {
        const auto* task = dynamic_cast<const ORV::TaskNodeData*>(records[index]);
        return task ? task->taskName : records[index]->nodeId;
    };
    const std::vector<bool> reached = ReachedByRuns(bound);
    bool endsSomewhere = false;
    for (std::size_t index = 0; index < bound.nodes.size(); ++index) {
        const ORV::BoundNode& node = bound.nodes[index];
        Reader reader(warnings, path, PlaceOfNode(graph, index));
        switch (node.type) {
        case ORV::NodeType::End:
            endsSomewhere = endsSomewhere || reached[index];
            break;
        case ORV::NodeType::Task:
            if (!reached[index])
                reader.Fail("no path from a start node reaches the task '{0}', so it is never run", nameOf(index));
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
    if (!endsSomewhere) Reader(warnings, path).Fail("no path from a start node reaches an end node, so no run ends");
}

void CheckGraph(const ORV::TaskGraphData& graph, const std::string& path, const BuildList& list,
                const Holdings& holdings, Problems& errors, Problems& warnings) {
    const std::vector<std::string> invalid = graph.ValidateGraph();
    Reader reader(errors, path);
    for (const std::string& error : invalid) reader.Fail("{0}", error);
    if (invalid.empty() && !holdings.explored.contains(&graph)) CheckPaths(graph, path, warnings);
    if (!list.IsRead()) return;
    for (std::size_t index = 0; index < graph.taskNodes.size(); ++index) {
        const std::string& name = graph.taskNodes[index].taskName;
        if (name.empty() || holdings.tasks.contains(name)) continue;
        Reader(errors, path, Format("taskNodes[{0}].taskName", index))
            .Fail("no scene of the build list holds a task named '{0}', so a run stops at its node", name);
    }
}

bool FitsPanel(const std::string& pin, const SignInPanel& panel) {
    return CountOf(pin) == panel.pinLength && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

/// A character that a log line shows escaped, as a name must not hold: a line break, a terminal's escape, any
/// other control character.
bool HoldsControls(const std::string& text) {
    return std::ranges::any_of(Characters(text), [](const std::string& character) {
        return character != "\\" && EscapeControls(character) != character;
    });
}

void CheckRoster(const ORVRosterData& roster, const std::string& path, const Holdings& holdings, Problems& errors) {
    const std::vector<std::string> repeated = roster.FindDuplicatePINs();
    static const std::vector<SignInPanel> none;
    const auto found = holdings.panels.find(&roster);
    const std::vector<SignInPanel>& panels = found == holdings.panels.end() ? none : found->second;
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
            continue;
        }
        const auto first = std::ranges::find(roster.students, student.pin, &ORVRosterData::StudentEntry::pin);
        if (Contains(repeated, student.pin) && &*first != &student)
            reader.Fail("{0} has the same PIN as {1}, and only {1} can sign in with it", who, first->name);
        for (const SignInPanel& panel : panels) {
            if (!FitsPanel(student.pin, panel))
                reader.Fail("{0} cannot type this PIN on the sign-in panel {1} of {2}, which takes {3} digits", who,
                            panel.object, panel.scene, panel.pinLength);
        }
    }
}

/// A task name held twice in scenes that are loaded at once unbinds every task of a graph that runs then.
void CheckTaskNames(const BuildList& list, const Holdings& holdings, Problems& errors) {
    for (const auto& [name, holders] : holdings.tasks) {
        for (std::size_t later = 1; later < holders.size(); ++later) {
            const HeldTask& task = holders[later];
            const auto clash =
                std::find_if(holders.begin(), holders.begin() + static_cast<long>(later), [&](const HeldTask& earlier) {
                    return list.AreLoadedTogether(task.sceneIndex, earlier.sceneIndex);
                });
            if (clash == holders.begin() + static_cast<long>(later)) continue;
            Reader(errors, task.scene, task.object + ".ORVTask.taskName")
                .Fail("'{0}' is also the name of the task on {1} in {2}, and while both are loaded no graph binds "
                      "any of its tasks",
                      name, clash->object, clash->scene);
        }
    }
}

void CheckService(const ORV::ORVDatabaseConfig& config, const std::string& path, Problems& warnings) {
    const std::string refused = RefusalOf(config.apiBaseUrl);
    if (!refused.empty())
        Reader(warnings, path, "apiBaseUrl").Fail("every request to '{0}' is refused: {1}", config.apiBaseUrl, refused);
}

} // namespace

void CheckLessons(Content& content, Problems& errors, Problems& warnings) {
    const BuildList list(content);
    const Holdings holdings = ReadHoldings(list);
    for (const std::string& path : content.Files()) {
        if (!path.ends_with(Content::kAssetEnding)) continue;
        Problems reported;
        const std::shared_ptr<Asset> asset = content.GetAsset(path, reported);
        if (const auto* graph = dynamic_cast<const ORV::TaskGraphData*>(asset.get()))
            CheckGraph(*graph, path, list, holdings, errors, warnings);
        if (const auto* roster = dynamic_cast<const ORVRosterData*>(asset.get()))
            CheckRoster(*roster, path, holdings, errors);
        if (const auto* config = dynamic_cast<const ORV::ORVDatabaseConfig*>(asset.get()))
            CheckService(*config, path, warnings);
        CheckSceneReferences(asset.get(), path, list, errors);
    }
    CheckTaskNames(list, holdings, errors);
    CheckLobbyCalls(list, errors);
}

} // namespace Player
