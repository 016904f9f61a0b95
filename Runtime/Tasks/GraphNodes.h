#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"
#include "Runtime/Tasks/ORVConstants.h"
#include "Runtime/Tasks/TaskEnums.h"

// The nodes of a task graph. Start, task and end nodes take part in a run. Gates, checkpoints and
// branches are stored and validated, but a path that reaches one stops there.
namespace ORV {

enum class NodeType { Task, Gate, Checkpoint, Branch, Start, End };
enum class SequenceEndType { Success, Failure, Timeout, UserAbort, SystemError, Incomplete };
enum class BranchConditionType { Value, String, Boolean, Exists, Custom };

struct BaseNodeData {
    std::string nodeId;      ///< A new GUID unless it is set.
    std::string nodeName;    ///< The name of its type unless it is set.
    Engine::Vec2 position{}; ///< In an authoring tool's view.
    NodeType nodeType;

    virtual ~BaseNodeData() = default;

    static void Describe(Engine::Type<BaseNodeData>& type);

protected:
    explicit BaseNodeData(NodeType type);
    BaseNodeData(const BaseNodeData&) = default;
    BaseNodeData& operator=(const BaseNodeData&) = default;
};

/// Stands for the scene task called `taskName`. The rest is for authoring: the task's own settings act.
struct TaskNodeData final : BaseNodeData {
    std::string taskName;
    std::string scenePath;
    std::string taskComponentId;
    TaskType taskType = TaskType::Standard;
    TaskCompletionMode completionMode = TaskCompletionMode::PassFail;
    float targetValue = 0;
    float tolerance = ORVConstants::DEFAULT_VALUE_TOLERANCE;
    std::vector<std::string> failurePortNames{ORVConstants::DEFAULT_FAILURE_PORT};
    std::vector<std::string> dataPortNames;

    TaskNodeData() : BaseNodeData(NodeType::Task) {}

    bool IsValidForSceneLinking() const;

    static void Describe(Engine::Type<TaskNodeData>& type);
};

struct GateInput {
    std::string inputName;
    float weight = 1;
    bool isRequired = true;

    static void Describe(Engine::Type<GateInput>& type);
};

struct GateNodeData final : BaseNodeData {
    GateMode gateMode = GateMode::AllRequired;
    int requiredCount = 2;
    float requiredScore = 70;
    std::vector<GateInput> gateInputs;

    GateNodeData() : BaseNodeData(NodeType::Gate) {}

    static void Describe(Engine::Type<GateNodeData>& type);
};

struct CheckpointNodeData final : BaseNodeData {
    std::string checkpointName = "Checkpoint";
    bool autoSave = true;
    int maxRetries = -1;

    CheckpointNodeData() : BaseNodeData(NodeType::Checkpoint) {}

    static void Describe(Engine::Type<CheckpointNodeData>& type);
};

struct BranchOutput {
    std::string name;
    std::string operation = "==";
    std::string compareValue;
    float weight = 1;

    static void Describe(Engine::Type<BranchOutput>& type);
};

struct BranchNodeData final : BaseNodeData {
    std::string dataKey;
    BranchConditionType conditionType = BranchConditionType::Value;
    std::vector<BranchOutput> branchOutputs;

    BranchNodeData() : BaseNodeData(NodeType::Branch) {}

    static void Describe(Engine::Type<BranchNodeData>& type);
};

/// A run begins at every start node, whatever its `supportedMode`.
struct StartNodeData final : BaseNodeData {
    TaskMode supportedMode = TaskMode::Guided;

    StartNodeData() : BaseNodeData(NodeType::Start) {}

    static void Describe(Engine::Type<StartNodeData>& type);
};

/// Completes the run, whatever its `endType`.
struct EndNodeData final : BaseNodeData {
    SequenceEndType endType = SequenceEndType::Success;
    std::string endMessage;

    EndNodeData() : BaseNodeData(NodeType::End) {}

    static void Describe(Engine::Type<EndNodeData>& type);
};

} // namespace ORV
