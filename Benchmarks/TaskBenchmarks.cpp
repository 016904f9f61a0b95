#include <sys/wait.h>
#include <unistd.h>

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

    double AllocationsToBind() {
        return Allocations([&] { manager->ReInitialize(); });
    }

private:
    World world{Player::AllTypes(), {}};
    std::vector<ORVTask*> tasks;
    ORVSequenceManager* manager;
};

struct Binding {
    double allocations;
    double nanosecondsPerNode;
};

/// Binding a chain of `length`, measured in a child process, so that the heap that so many tasks leave grown
/// does not pad what the later groups find resident.
Binding BindInAChild(int length) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Binding figures{};
        try {
            Chain chain(length);
            figures = {chain.AllocationsToBind(), chain.NanosecondsToBind() / length};
        } catch (...) {
            _exit(1);
        }
        _exit(write(pipeEnds[1], &figures, sizeof figures) == sizeof figures ? 0 : 1);
    }
    close(pipeEnds[1]);
    Binding figures{};
    const bool isRead = child > 0 && read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!isRead || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(Format("a chain of {0} tasks could not be bound", length));
    return figures;
}

/// Gives `figure`, and keeps the least in `best`.
double Keep(double& best, double figure) {
    best = std::min(best, figure);
    return figure;
}

} // namespace

void MeasureTasks(Report& report) {
    // Each turn builds its chains afresh, since only the newest world can run. A step does the same work however
    // long the chain, and is judged where the chain still fits the cache: a chain of 10,000 tasks spans about
    // 21 MB, near the size of a cache that all cores share, so whether it stays there depends on the memory that
    // the process was given, and its step is shown but not judged.
    constexpr int kTurns = 5;
    double shortStep = std::numeric_limits<double>::infinity();
    double longStep = shortStep;
    report.TimedAtMost(
        "A step in a chain of 1,000 tasks / in a chain of 100",
        [&] {
            return MedianRatio([&] { return Chain(1'000).NanosecondsPerStep(); },
                               [&] { return Keep(shortStep, Chain(100).NanosecondsPerStep()); }, kTurns);
        },
        2);
    for (int turn = 0; turn < kTurns; ++turn) Keep(longStep, Chain(10'000).NanosecondsPerStep());
    report.Note("A step in a chain of 10,000 tasks / in a chain of 100", longStep / shortStep, "x");
    // What a fast graph of tasks takes for such a step on this kind of machine; the least that any measure took.
    report.Aim("A step in a chain of 100 tasks", shortStep, 350, "ns");
    report.Aim("A step in a chain of 10,000 tasks", longStep, 350, "ns");

    // Binding does the same work for every node, but once the nodes' tasks and objects outgrow the cache, each
    // node costs more for that alone. So time is judged where the graph still fits, and beyond that the work is
    // counted; the times there are shown as they come.
    report.TimedAtMost(
        "Validating and binding 1,000 nodes / 100",
        [] {
            return MedianRatio([] { return Chain(1'000).NanosecondsToBind(); },
                               [] { return Chain(100).NanosecondsToBind(); }, kTurns);
        },
        15);
    const Binding many = BindInAChild(100'000);
    report.AtMost("Allocations in validating and binding 100,000 nodes / 1,000",
                  many.allocations / Chain(1'000).AllocationsToBind(), 105);
    report.Note("Validating and binding 10,000 nodes, per node", Chain(10'000).NanosecondsToBind() / 1e4, "ns");
    report.Note("Validating and binding 100,000 nodes, per node", many.nanosecondsPerNode, "ns");
}

} // namespace Benchmarks
