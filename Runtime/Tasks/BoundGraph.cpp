#include "Runtime/Tasks/BoundGraph.h"

#include <memory_resource>
#include <string_view>
#include <unordered_map>

namespace ORV {

BoundGraph::BoundGraph(const TaskGraphData& graph) {
    const auto records = graph.GetAllNodes();
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::string_view, BoundNode*> nodeDataMap(records.size(), &memory);

    nodes.reserve(records.size());
    for (const BaseNodeData* record : records) {
        BoundNode& node = nodes.emplace_back();
        node.id = record->nodeId;
        node.name = record->nodeName;
        node.type = record->nodeType;
        if (const auto* end = dynamic_cast<const EndNodeData*>(record)) node.endMessage = end->endMessage;
        if (node.type == NodeType::Start) starts.push_back(&node);
        nodeDataMap.emplace(node.id, &node);
    }
    for (const auto& connection : graph.connections) {
        if (!connection) continue;
        BoundNode* from = nodeDataMap.at(connection->outputNodeId);
        from->exits.push_back({connection->connectionType, nodeDataMap.at(connection->inputNodeId)});
    }
}

} // namespace ORV
