#pragma once

#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {

/// Builds a graph and its scene side by side. A node's id and name are those of its task.
class SequenceTest : public WorldTest {
protected:
    SequenceTest() {
        AddNode(graph->startNodes, "start");
        AddNode(graph->endNodes, "end").endMessage = "Well done";
    }

    template <class Node>
    static Node& AddNode(std::vector<Node>& list, const std::string& id) {
        Node& node = list.emplace_back();
        node.nodeId = node.nodeName = id;
        return node;
    }

    ORV::ORVTask& AddTask(const std::string& name) {
        AddNode(graph->taskNodes, name).taskName = name;
        auto& task = NewObject(name).AddComponent<ORV::ORVTask>();
        task.taskName = name;
        task.taskId = name + "-id";
        return task;
    }

    void Connect(const std::vector<std::string>& path, ORV::ConnectionType type = ORV::ConnectionType::Success) {
        for (std::size_t i = 1; i < path.size(); ++i)
            graph->AddConnection(std::make_shared<ORV::GraphConnection>(path[i - 1], path[i], "Out", "In", type));
    }

    std::vector<std::string> CompletedNames() const {
        std::vector<std::string> names;
        for (const ORV::TaskTiming& timing : manager.CompletedTasks()) names.push_back(timing.taskName);
        return names;
    }

    std::shared_ptr<ORV::TaskGraphData> graph = std::make_shared<ORV::TaskGraphData>();

    /// It binds the graph and starts at the first `Step`.
    ORV::ORVSequenceManager& manager = Add<ORV::ORVSequenceManager>([this](ORV::ORVSequenceManager& it) {
        it.taskGraph = graph;
        it.experienceId = "repair";
    });
};

/// A task that can be completed in states that no signal gives.
struct OpenTask final : ORV::ORVTask {
    using ORVTask::CompleteTask;
};

} // namespace Tests
