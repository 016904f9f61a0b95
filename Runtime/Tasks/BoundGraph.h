#pragma once

#include <span>
#include <string>
#include <vector>

#include "Runtime/Tasks/ORVTask.h"
#include "Runtime/Tasks/TaskGraphData.h"

namespace ORV {

/// A node as a run sees it: with its scene task and its connections at hand, so that a step never searches.
struct BoundNode {
    struct Exit {
        ConnectionType type;
        BoundNode* to;

        bool IsTakenFor(ConnectionType wanted) const {
            return type == wanted || (type == ConnectionType::Any && wanted == ConnectionType::Success);
        }
    };

    // What a step reads comes first, so that it shares a cache line or two, and each node's exits lie in the
    // graph's one block: with a list of its own per node, a step in a chain of 10,000 tasks took a quarter longer.
    // The step benchmark's bound of 2x is set to catch a step that searches the graph, and lets such a cost pass.
    NodeType type = NodeType::Task;
    int nesting = 0;        ///< How many executions of it are on the call stack.
    bool isLooping = false; ///< It has nested too deeply, and is refused until those have returned.
    Engine::Ref<ORVTask> task;
    std::span<const Exit> exits; ///< In the order of the graph's connections; held by the graph.

    std::string id;
    std::string name;
    std::string endMessage;
};

/// A graph's nodes in the order of `GetAllNodes`, without their tasks as yet. Later edits of the graph
/// do not reach it.
class BoundGraph {
public:
    /// The graph must be valid.
    explicit BoundGraph(const TaskGraphData& graph);
    BoundGraph(const BoundGraph&) = delete;
    BoundGraph& operator=(const BoundGraph&) = delete;

    std::vector<BoundNode> nodes;
    std::vector<BoundNode*> starts;

private:
    std::vector<BoundNode::Exit> exits; ///< All nodes' exits in one block, by node and then in graph order.
};

} // namespace ORV
