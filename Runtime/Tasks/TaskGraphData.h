#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Tasks/GraphConnection.h"
#include "Runtime/Tasks/GraphNodes.h"

namespace ORV {

/// One training procedure: nodes joined by typed connections. A run only reads it; the edits are for
/// authoring tools. Ids and names are case-sensitive, and a pointer to a node holds until the next edit.
class TaskGraphData final : public Engine::Asset {
public:
    using Connections = std::vector<std::shared_ptr<GraphConnection>>;

    std::string graphName;
    std::string description;
    std::string version = "3.0";

    std::vector<TaskNodeData> taskNodes;
    std::vector<GateNodeData> gateNodes;
    std::vector<CheckpointNodeData> checkpointNodes;
    std::vector<BranchNodeData> branchNodes;
    std::vector<StartNodeData> startNodes;
    std::vector<EndNodeData> endNodes;

    Connections connections; ///< Empty entries are passed over.

    std::string startNodeId; ///< Satisfies validation only: a run begins at the start nodes.
    Engine::Vec2 graphPosition{};
    float graphZoom = 1;

    /// List by list, in the order above.
    std::vector<const BaseNodeData*> GetAllNodes() const;
    const BaseNodeData* FindNodeById(std::string_view nodeId) const;
    const TaskNodeData* FindTaskNodeByName(std::string_view taskName) const;
    Connections GetConnectionsFromNode(std::string_view nodeId) const;
    Connections GetConnectionsToNode(std::string_view nodeId) const;

    /// Leaves out empty names.
    std::vector<std::string> GetAllTaskNames() const;
    Engine::OrderedMap<int> GetGraphStatistics() const;

    /// What is wrong with the graph; nothing when it can be bound.
    std::vector<std::string> ValidateGraph() const;

    /// Adds a copy to the list of its `nodeType`, unless the record is of another kind.
    void AddNode(const BaseNodeData* nodeData);

    /// Removes it from the first list that has it. Its connections go even when no list does.
    bool RemoveNode(std::string nodeId);

    /// Ignores a record that is in the list already, but not an equal one.
    void AddConnection(std::shared_ptr<GraphConnection> connection);

    /// A port that is not given matches any.
    bool RemoveConnection(std::string outputNodeId, std::string inputNodeId,
                          std::optional<std::string> outputPortName = {},
                          std::optional<std::string> inputPortName = {});

    /// Keeps the name, description, version and view.
    void ClearGraph();

    static void Describe(Engine::Type<TaskGraphData>& type);
};

} // namespace ORV
