/*
 * Covers the task graph as plain data, apart from one log check: reading it from JSON, looking
 * nodes up, validating, and adding or removing nodes and connections. Three cases start from the
 * graph that TwoTasks parses, and each gets its own copy to change. The others build a faulty or
 * an empty graph themselves. Edits are judged by what the lists hold afterwards, because removing
 * a node also reaches into the connections.
 */
#include "Runtime/Tasks/TaskGraphData.h"

#include "Engine/Types/Records.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using TaskGraphDataTest = WorldTest;

// The chain runs s, a, b, e, with a second link from a to b that leaves by another port. The cases
// rely on the order: connections 1 and 2 are the two links from a to b.
TaskGraphData TwoTasks() {
    return FromJson<TaskGraphData>(R"({"graphName": "Repair", "startNodeId": "s",
        "startNodes": [{"nodeId": "s"}], "endNodes": [{"nodeId": "e", "nodeName": ""}],
        "taskNodes": [{"nodeId": "a", "taskName": "Sand"}, {"nodeId": "b", "taskName": "Clean"}],
        "connections": [{"outputNodeId": "s", "inputNodeId": "a"}, {"outputNodeId": "a", "inputNodeId": "b"},
                        {"outputNodeId": "a", "inputNodeId": "b", "outputPortName": "default"},
                        {"outputNodeId": "b", "inputNodeId": "e"}]})");
}

TEST_F(TaskGraphDataTest, AGraphWrittenByHandKeepsTheDefaultsAndAnswersQueries) {
    const TaskGraphData graph = TwoTasks();
    EXPECT_THAT(graph.ValidateGraph(), IsEmpty());
    EXPECT_EQ(graph.FindNodeById("s")->nodeName, "Start");
    EXPECT_EQ(graph.FindNodeById("e")->nodeType, NodeType::End);
    EXPECT_EQ(graph.FindNodeById("S"), nullptr);
    EXPECT_THAT(graph.FindTaskNodeByName("Clean")->failurePortNames, ElementsAre("default"));
    EXPECT_THAT(graph.GetAllTaskNames(), ElementsAre("Sand", "Clean"));
    EXPECT_THAT(graph.GetConnectionsFromNode("a"), ElementsAre(graph.connections[1], graph.connections[2]));
    EXPECT_THAT(graph.GetConnectionsToNode("a"), ElementsAre(graph.connections[0]));
    // Four nodes but three with names: the end node's name is set to empty in the JSON, while the
    // start and task nodes give none and keep their defaults.
    const OrderedMap<int> statistics{{"Total Nodes", 4},      {"Task Nodes", 2},   {"Gate Nodes", 0},
                                     {"Checkpoint Nodes", 0}, {"Branch Nodes", 0}, {"Start Nodes", 1},
                                     {"End Nodes", 1},        {"Connections", 4},  {"Nodes with Names", 3}};
    EXPECT_TRUE(graph.GetGraphStatistics() == statistics);
}

// The messages come grouped by check, not by node. Id x is shared by a task and a gate, so ids are
// compared across the lists. "Sand" occurs three times yet is reported once, and the tasks without
// a nodeId are not reported as duplicates of each other.
TEST_F(TaskGraphDataTest, ValidationListsEveryProblemOnceAndInOrder) {
    auto graph = FromJson<TaskGraphData>(R"({
        "taskNodes": [{"nodeId": "x", "nodeName": "Nameless"}, {"nodeId": "y", "taskName": "Sand"},
                      {"nodeId": "y", "taskName": "Sand"}, {"taskName": "Sand"}, {"taskName": " "}],
        "gateNodes": [{"nodeId": "x"}], "connections": [{"outputNodeId": "from", "inputNodeId": "to"}]})");
    // This appends a null pointer, which validation has to pass over without a message.
    graph.connections.emplace_back();
    EXPECT_THAT(graph.ValidateGraph(),
                ElementsAre("Duplicate node ID found: x", "Duplicate node ID found: y",
                            "Duplicate task name found: 'Sand' - Scene linking will fail!",
                            "Task node 'Nameless' has empty taskName - Scene linking will fail!",
                            "No start node defined in graph", "Connection references non-existent output node: from",
                            "Connection references non-existent input node: to"));
    // The last task's name is a single blank. ValidateGraph lets it through, but the node itself
    // refuses it for linking.
    EXPECT_FALSE(graph.taskNodes.back().IsValidForSceneLinking());
}

TEST_F(TaskGraphDataTest, OnlyANodeOfItsListsKindIsAdded) {
    TaskGraphData graph;
    GateNodeData gate;
    // The same gate goes in on the first and last rounds, so AddNode does not look for repeated
    // ids. A gate object that claims to be a Task is dropped without a log line, while the
    // undefined type 9 is logged.
    for (const NodeType type : {NodeType::Gate, NodeType::Task, NodeType{9}, NodeType::Gate}) {
        gate.nodeType = type;
        graph.AddNode(&gate);
    }
    graph.AddNode(nullptr);
    EXPECT_THAT(graph.gateNodes, SizeIs(2));
    EXPECT_THAT(graph.GetAllNodes(), SizeIs(2));
    EXPECT_THAT(Logged(), ElementsAre("Unknown node type: 9"));
}

TEST_F(TaskGraphDataTest, RemovingANodeTakesItsConnectionsAndSparesLaterLists) {
    TaskGraphData graph = TwoTasks();
    // The end node now shares the id "a" with the first task, which shows that one call removes
    // one node and leaves its namesake in a later list.
    graph.endNodes[0].nodeId = "a";
    // The argument refers to the string inside the node being removed, so RemoveNode must still
    // know the id after the node is erased in order to find its connections.
    EXPECT_TRUE(graph.RemoveNode(graph.taskNodes[0].nodeId));
    EXPECT_EQ(graph.FindNodeById("a"), &graph.endNodes[0]);
    EXPECT_THAT(graph.connections, SizeIs(1));
    // No node is called "e" any more, hence false, yet the link from b to e is still removed.
    EXPECT_FALSE(graph.RemoveNode("e"));
    EXPECT_THAT(graph.connections, IsEmpty());

    graph.ClearGraph();
    EXPECT_THAT(graph.ValidateGraph(), ElementsAre("No start node defined in graph"));
    EXPECT_EQ(graph.graphName, "Repair");
}

TEST_F(TaskGraphDataTest, ConnectionsAreAddedByIdentityAndRemovedByPort) {
    TaskGraphData graph = TwoTasks();
    // The twin differs from connection 1 in its type and still counts as equivalent. Connection 2
    // leaves by another port and does not.
    const auto twin = std::make_shared<GraphConnection>("a", "b", "Success", "Input", ConnectionType::Failure);
    EXPECT_TRUE(twin->IsEquivalentTo(graph.connections[1].get()));
    EXPECT_FALSE(twin->IsEquivalentTo(graph.connections[2].get()));
    graph.AddConnection(twin);
    // The second call adds nothing because this very object is already in the list. The first one
    // did add it, although an equivalent connection existed: 4 + 1 = 5.
    graph.AddConnection(twin);
    EXPECT_THAT(graph.connections, SizeIs(5));

    EXPECT_FALSE(graph.RemoveConnection("a", "b", {}, ""));
    // Every match goes, not just the first: connection 1 and the twin both leave by "Success", so
    // 5 becomes 3. Without a port the remaining link from a to b goes too, leaving 2.
    EXPECT_TRUE(graph.RemoveConnection("a", "b", "Success"));
    EXPECT_THAT(graph.connections, SizeIs(3));
    EXPECT_TRUE(graph.RemoveConnection("a", "b"));
    EXPECT_THAT(graph.connections, SizeIs(2));
}

} // namespace
} // namespace Tests
