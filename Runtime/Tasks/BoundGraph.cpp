#include "Runtime/Tasks/BoundGraph.h"

#include <memory_resource>
#include <string_view>
#include <unordered_map>

namespace ORV {

BoundGraph::BoundGraph(const TaskGraphData& graph) {
    const auto records = graph.GetAllNodes();
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::string_view, std::size_t> places(records.size(), &memory);

    nodes.reserve(records.size());
    for (const BaseNodeData* record : records) {
        BoundNode& node = nodes.emplace_back();
        node.id = record->nodeId;
        node.name = record->nodeName;
        node.type = record->nodeType;
        // Only an end node's message is ever shown, so the cast is spared for the others.
        if (const auto* end = node.type == NodeType::End ? dynamic_cast<const EndNodeData*>(record) : nullptr)
            node.endMessage = end->endMessage;
        if (node.type == NodeType::Start) starts.push_back(&node);
        places.emplace(node.id, nodes.size() - 1);
    }

    // Each node's exits lie together, in the order of the connections: count them, then place each after
    // those of the nodes before its own.
    std::pmr::vector<std::pair<std::size_t, BoundNode::Exit>> links(&memory);
    links.reserve(graph.connections.size());
    std::vector<std::size_t> firstExit(nodes.size() + 1);
    for (const auto& connection : graph.connections) {
        if (!connection) continue;
        const std::size_t from = places.at(connection->outputNodeId);
        links.push_back({from, {connection->connectionType, &nodes[places.at(connection->inputNodeId)]}});
        ++firstExit[from + 1];
    }
    for (std::size_t i = 1; i < firstExit.size(); ++i) firstExit[i] += firstExit[i - 1];

    exits.resize(links.size());
    std::vector<std::size_t> placed(firstExit.begin(), firstExit.end() - 1);
    for (const auto& [from, exit] : links) exits[placed[from]++] = exit;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].exits = std::span(exits).subspan(firstExit[i], firstExit[i + 1] - firstExit[i]);
}

} // namespace ORV
