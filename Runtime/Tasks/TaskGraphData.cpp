/*
 * Queries, edits and checks a graph of task nodes. The nodes are held by value in six lists, one
 * per kind, which `ForEachNodeList` visits in a fixed order for whatever concerns all kinds.
 * Connections are shared pointers that refer to nodes by id; they may be null, and their ids are
 * compared with the nodes only in `ValidateGraph`. The node lookups return pointers into the
 * lists, which hold only until the list in question changes.
 */
#include "Runtime/Tasks/TaskGraphData.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"

namespace ORV {

using namespace Engine;

namespace {

// `Graph` may be const or not, so reading and editing share one list of kinds. The visitor must be
// generic, because each list has its own element type. A new kind of node needs a line here and a
// case in `AddNode`.
template <class Graph, class Visit>
void ForEachNodeList(Graph& graph, Visit visit) {
    visit(graph.taskNodes);
    visit(graph.gateNodes);
    visit(graph.checkpointNodes);
    visit(graph.branchNodes);
    visit(graph.startNodes);
    visit(graph.endNodes);
}

template <class Node>
void AddIfOfKind(std::vector<Node>& list, const BaseNodeData& node) {
    // The cast tests the real class, because `nodeType` is a plain value that could disagree with
    // it; such a node is not added. The list stores a copy, so the caller keeps its own node.
    if (const auto* ofKind = dynamic_cast<const Node*>(&node)) list.push_back(*ofKind);
}

TaskGraphData::Connections ConnectionsWith(TaskGraphData::Connections connections, std::string GraphConnection::*end,
                                           std::string_view nodeId) {
    // Thins out the by-value copy, so the graph's own list stays whole, while the connections left
    // in it are still shared with the graph. `end` selects which of the two ids is compared, and
    // null entries are dropped.
    std::erase_if(connections, [&](const auto& connection) { return !connection || (*connection).*end != nodeId; });
    return connections;
}

/// Counts texts, which must outlive it.
class Tally {
public:
    // Room for the case that all texts differ, since the monotonic memory gives nothing back
    // before the tally is destroyed.
    explicit Tally(std::size_t expected) { counts.reserve(expected); }

    void Add(std::string_view text) {
        const auto [entry, isNew] = counts.try_emplace(text, 0);
        ++entry->second;
        // An unordered map never moves its elements when it grows, so these pointers stay valid.
        if (isNew) inOrder.push_back(&*entry);
    }

    bool Has(std::string_view text) const { return counts.contains(text); }

    /// In the order of their first occurrence.
    std::vector<std::string_view> Repeated() const {
        // After adding a, b, c, b, a this gives a, b: both occur twice, and a came first.
        std::vector<std::string_view> repeated;
        for (const auto* entry : inOrder) {
            if (entry->second > 1) repeated.push_back(entry->first);
        }
        return repeated;
    }

private:
    // Must be declared before `counts`, which allocates from it and has to be destroyed first.
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::string_view, int> counts{&memory};
    std::vector<const std::pair<const std::string_view, int>*> inOrder;
};

void CheckTaskNames(const std::vector<TaskNodeData>& nodes, std::vector<std::string>& errors) {
    Tally names(nodes.size());
    std::vector<std::string> unnamed;
    for (const TaskNodeData& node : nodes) {
        // Empty names stay out of the tally, or two unnamed nodes would also be reported as
        // duplicates of an empty name.
        if (node.taskName.empty()) unnamed.push_back(node.nodeName);
        else names.Add(node.taskName);
    }
    for (const std::string_view name : names.Repeated())
        errors.push_back(Format("Duplicate task name found: '{0}' - Scene linking will fail!", name));
    for (const std::string& nodeName : unnamed)
        errors.push_back(Format("Task node '{0}' has empty taskName - Scene linking will fail!", nodeName));
}

} // namespace

std::vector<const BaseNodeData*> TaskGraphData::GetAllNodes() const {
    std::vector<const BaseNodeData*> nodes;
    ForEachNodeList(*this, [&](const auto& list) {
        // The reference binds to the base part of the stored node without copying, so the pointer
        // leads into the graph itself.
        for (const BaseNodeData& node : list) nodes.push_back(&node);
    });
    return nodes;
}

const BaseNodeData* TaskGraphData::FindNodeById(std::string_view nodeId) const {
    const auto nodes = GetAllNodes();
    // If an id occurs twice, the first in the order of `ForEachNodeList` wins, so a task node
    // comes before a gate node. The result outlives the local vector, which holds only pointers.
    const auto found = std::ranges::find(nodes, nodeId, &BaseNodeData::nodeId);
    return found == nodes.end() ? nullptr : *found;
}

const TaskNodeData* TaskGraphData::FindTaskNodeByName(std::string_view taskName) const {
    // An empty `taskName` is compared like any other, and so finds the first unnamed task node.
    const auto found = std::ranges::find(taskNodes, taskName, &TaskNodeData::taskName);
    return found == taskNodes.end() ? nullptr : &*found;
}

TaskGraphData::Connections TaskGraphData::GetConnectionsFromNode(std::string_view nodeId) const {
    return ConnectionsWith(connections, &GraphConnection::outputNodeId, nodeId);
}

TaskGraphData::Connections TaskGraphData::GetConnectionsToNode(std::string_view nodeId) const {
    return ConnectionsWith(connections, &GraphConnection::inputNodeId, nodeId);
}

std::vector<std::string> TaskGraphData::GetAllTaskNames() const {
    std::vector<std::string> names;
    for (const TaskNodeData& node : taskNodes) {
        if (!node.taskName.empty()) names.push_back(node.taskName);
    }
    return names;
}

OrderedMap<int> TaskGraphData::GetGraphStatistics() const {
    const auto nodes = GetAllNodes();
    // Counts `nodeName`, which every kind of node has, not the `taskName` by which task nodes are
    // looked up.
    const auto named = std::ranges::count_if(nodes, [](const BaseNodeData* node) { return !node->nodeName.empty(); });
    return {{"Total Nodes", CountOf(nodes)},
            {"Task Nodes", CountOf(taskNodes)},
            {"Gate Nodes", CountOf(gateNodes)},
            {"Checkpoint Nodes", CountOf(checkpointNodes)},
            {"Branch Nodes", CountOf(branchNodes)},
            {"Start Nodes", CountOf(startNodes)},
            {"End Nodes", CountOf(endNodes)},
            {"Connections", CountOf(connections)},
            {"Nodes with Names", static_cast<int>(named)}};
}

// Collects every problem instead of stopping at the first; an empty result means that none was
// found. The tallies hold views of the graph's own strings, which stay valid because nothing is
// changed here.
std::vector<std::string> TaskGraphData::ValidateGraph() const {
    std::vector<std::string> errors;
    const auto nodes = GetAllNodes();
    Tally ids(nodes.size());
    for (const BaseNodeData* node : nodes) ids.Add(node->nodeId);
    for (const std::string_view id : ids.Repeated()) errors.push_back(Format("Duplicate node ID found: {0}", id));

    CheckTaskNames(taskNodes, errors);
    // Either a start node or a start id is enough.
    if (startNodes.empty() && startNodeId.empty()) errors.emplace_back("No start node defined in graph");

    for (const auto& connection : connections) {
        // The ends are tested separately, so a connection whose two ids are both unknown yields
        // two errors. Null entries are passed over.
        if (connection && !ids.Has(connection->outputNodeId))
            errors.push_back("Connection references non-existent output node: " + connection->outputNodeId);
        if (connection && !ids.Has(connection->inputNodeId))
            errors.push_back("Connection references non-existent input node: " + connection->inputNodeId);
    }
    return errors;
}

void TaskGraphData::AddNode(const BaseNodeData* nodeData) {
    if (!nodeData) return;
    switch (nodeData->nodeType) {
    case NodeType::Task:
        return AddIfOfKind(taskNodes, *nodeData);
    case NodeType::Gate:
        return AddIfOfKind(gateNodes, *nodeData);
    case NodeType::Checkpoint:
        return AddIfOfKind(checkpointNodes, *nodeData);
    case NodeType::Branch:
        return AddIfOfKind(branchNodes, *nodeData);
    case NodeType::Start:
        return AddIfOfKind(startNodes, *nodeData);
    case NodeType::End:
        return AddIfOfKind(endNodes, *nodeData);
    }
    // Reached only by a value outside the cases above. As the switch has no default, compilers can
    // warn when a new kind lacks its case.
    LogWarning("Unknown node type: {0}", nodeData->nodeType);
}

// The removals take copies, because their arguments may well belong to what they remove.
bool TaskGraphData::RemoveNode(std::string nodeId) {
    bool removed = false;
    ForEachNodeList(*this, [&](auto& list) {
        // Once a list has given up a node, the remaining lists are not searched. If an id occurs
        // twice among the task nodes and once among the gates, both task nodes go and the gate
        // stays.
        removed = removed || std::erase_if(list, [&](const BaseNodeData& node) { return node.nodeId == nodeId; }) > 0;
    });
    // Runs even if no node had the id, and so also clears connections that name a node already
    // gone.
    std::erase_if(connections,
                  [&](const auto& it) { return it && (it->outputNodeId == nodeId || it->inputNodeId == nodeId); });
    return removed;
}

void TaskGraphData::AddConnection(std::shared_ptr<GraphConnection> connection) {
    // A null or already listed connection is ignored. The ids at its ends are not looked up, so
    // connections may be added before their nodes.
    if (connection && !Contains(connections, connection)) connections.push_back(std::move(connection));
}

bool TaskGraphData::RemoveConnection(std::string outputNodeId, std::string inputNodeId,
                                     std::optional<std::string> outputPortName,
                                     std::optional<std::string> inputPortName) {
    const auto matches = [&](const std::shared_ptr<GraphConnection>& it) {
        // A port name that is not given matches any port. With two connections from a to b, on
        // output ports x and y, giving x removes one of them, and giving no port removes both.
        return it && it->outputNodeId == outputNodeId && it->inputNodeId == inputNodeId &&
               (!outputPortName || it->outputPortName == outputPortName) &&
               (!inputPortName || it->inputPortName == inputPortName);
    };
    return std::erase_if(connections, matches) > 0;
}

// Empties the content alone: the graph's name, description, version and view settings stay.
void TaskGraphData::ClearGraph() {
    ForEachNodeList(*this, [](auto& list) { list.clear(); });
    connections.clear();
    startNodeId.clear();
}

void TaskGraphData::Describe(Type<TaskGraphData>& type) {
    type.Menu("ORV/Task Graph Data", "TaskGraph");

    type.Group("Graph Information");
    type.Field("graphName", &TaskGraphData::graphName);
    type.Field("description", &TaskGraphData::description);
    type.Field("version", &TaskGraphData::version);

    type.Group("Node Data");
    type.Field("taskNodes", &TaskGraphData::taskNodes);
    type.Field("gateNodes", &TaskGraphData::gateNodes);
    type.Field("checkpointNodes", &TaskGraphData::checkpointNodes);
    type.Field("branchNodes", &TaskGraphData::branchNodes);
    type.Field("startNodes", &TaskGraphData::startNodes);
    type.Field("endNodes", &TaskGraphData::endNodes);

    type.Group("Connections");
    type.Field("connections", &TaskGraphData::connections);

    type.Group("Graph Settings");
    type.Field("startNodeId", &TaskGraphData::startNodeId);
    type.Field("graphPosition", &TaskGraphData::graphPosition);
    type.Field("graphZoom", &TaskGraphData::graphZoom);

    // `AddNode` is not among the operations, so nodes are added only from C++ or through the list
    // fields.
    type.Operation("FindNodeById", &TaskGraphData::FindNodeById);
    type.Operation("FindTaskNodeByName", &TaskGraphData::FindTaskNodeByName);
    type.Operation("GetConnectionsFromNode", &TaskGraphData::GetConnectionsFromNode);
    type.Operation("GetConnectionsToNode", &TaskGraphData::GetConnectionsToNode);
    type.Operation("GetAllTaskNames", &TaskGraphData::GetAllTaskNames);
    type.Operation("GetGraphStatistics", &TaskGraphData::GetGraphStatistics);
    type.Operation("ValidateGraph", &TaskGraphData::ValidateGraph);
    type.Operation("RemoveNode", &TaskGraphData::RemoveNode);
    type.Operation("AddConnection", &TaskGraphData::AddConnection);
    // The defaults stand for the two port names, so a caller that gives only the node ids removes
    // every connection between them in that direction.
    type.Operation("RemoveConnection", &TaskGraphData::RemoveConnection).Defaults(nullptr, nullptr);
    type.Operation("ClearGraph", &TaskGraphData::ClearGraph);
}

} // namespace ORV
