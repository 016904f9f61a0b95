#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Benchmarks/Report.h"
#include "Engine/Scene/World.h"
#include "Player/Commands.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace Benchmarks {
namespace {

using namespace Engine;
using namespace ORV;

/// A world whose graph leads from a start through `length` tasks to an end, with logging off.
class Chain {
public:
    explicit Chain(int length) {
        SceneObject& scene = world.scenes.Active().Top();
        auto graph = std::make_shared<TaskGraphData>();
        std::string last = graph->startNodes.emplace_back().nodeId;
        const auto leadTo = [&](const BaseNodeData& node) {
            graph->connections.push_back(std::make_shared<GraphConnection>(last, node.nodeId, "Success", "Input"));
            last = node.nodeId;
        };
        for (int i = 0; i < length; ++i) {
            TaskNodeData& node = graph->taskNodes.emplace_back();
            node.taskName = Format("Step {0}", i);
            leadTo(node);
        }
        leadTo(graph->endNodes.emplace_back());

        for (const TaskNodeData& node : graph->taskNodes) {
            tasks.push_back(&scene.NewChild(node.taskName).AddComponent<ORVTask>());
            tasks.back()->taskName = node.taskName;
        }
        manager = &scene.NewChild("Sequence").AddComponent<ORVSequenceManager>([&](ORVSequenceManager& it) {
            it.taskGraph = graph;
            it.experienceId = "chain";
            it.autoStartSequence = false;
            it.logEvents = false;
        });
        world.Step(0);
    }

    /// A whole run and the frame after it, shared among its steps.
    double NanosecondsPerStep() {
        const double run = Nanoseconds([&] {
            manager->StartSequence();
            for (ORVTask* task : tasks) task->SignalPass();
            world.Step(0);
        });
        if (manager->CompletedTasks().size() != tasks.size()) throw std::logic_error("The chain did not run");
        return run / CountOf(tasks);
    }

    double NanosecondsToBind() {
        return Nanoseconds([&] { manager->ReInitialize(); });
    }

private:
    World world{Player::AllTypes(), {}};
    std::vector<ORVTask*> tasks;
    ORVSequenceManager* manager;
};

/// Gives `figure`, and keeps the least in `best`.
double Keep(double& best, double figure) {
    best = std::min(best, figure);
    return figure;
}

} // namespace

void MeasureTasks(Report& report) {
    // Each turn builds its chains afresh, since only the newest world can run.
    constexpr int kTurns = 5;
    double shortStep = std::numeric_limits<double>::infinity();
    double longStep = shortStep;
    const double stepRatio = MedianRatio([&] { return Keep(longStep, Chain(10'000).NanosecondsPerStep()); },
                                         [&] { return Keep(shortStep, Chain(100).NanosecondsPerStep()); }, kTurns);
    report.AtMost("A step in a chain of 10,000 tasks / in a chain of 100", stepRatio, 2);
    // What a fast graph of tasks takes for such a step on this kind of machine.
    report.Aim("A step in a chain of 100 tasks", shortStep, 350, "ns");
    report.Aim("A step in a chain of 10,000 tasks", longStep, 350, "ns");

    double manyBound = std::numeric_limits<double>::infinity();
    const double bindRatio = MedianRatio([&] { return Keep(manyBound, Chain(10'000).NanosecondsToBind()); },
                                         [] { return Chain(1'000).NanosecondsToBind(); }, kTurns);
    report.AtMost("Validating and binding 10,000 nodes / 1,000", bindRatio, 15);
    report.Note("Validating and binding 10,000 nodes", manyBound / 1e6, "ms");
}

} // namespace Benchmarks
