/*
 * Gives each new node its identity and registers the node types with the engine's type system. The
 * constructor of BaseNodeData sets id, name and type for all of them, and each node type's
 * Describe includes the base fields before adding its own. GateInput and BranchOutput are plain
 * entries inside a node, so they register their own fields alone.
 */
#include "Runtime/Tasks/GraphNodes.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

// Two new task nodes share the name of their type but differ in id, and connections refer to nodes
// by that id. The name is taken from the parameter because nodeType is declared after nodeName and
// so is not yet initialized at that point.
BaseNodeData::BaseNodeData(NodeType type) : nodeId(Random::Guid()), nodeName(EnumName(type)), nodeType(type) {}

void BaseNodeData::Describe(Type<BaseNodeData>& type) {
    type.Field("nodeId", &BaseNodeData::nodeId);
    type.Field("nodeName", &BaseNodeData::nodeName);
    type.Field("position", &BaseNodeData::position);
    type.Field("nodeType", &BaseNodeData::nodeType);
}

// Asks whether there is a name to search for, not whether the scene has such a task; that shows
// when the sequence manager maps the graph. A name made of spaces counts as blank and fails too.
bool TaskNodeData::IsValidForSceneLinking() const { return !IsBlank(taskName); }

void TaskNodeData::Describe(Type<TaskNodeData>& type) {
    type.Include<BaseNodeData>();

    type.Group("Task Identification");
    type.Field("taskName", &TaskNodeData::taskName)
        .Tooltip("CRITICAL: This must match the taskName field of a ORVTask component in the scene");

    type.Group("Legacy Fields - For Compatibility");
    type.Field("scenePath", &TaskNodeData::scenePath).Tooltip("Legacy scene path (not used in new system)");
    type.Field("taskComponentId", &TaskNodeData::taskComponentId)
        .Tooltip("Legacy task component ID (not used in new system)");

    type.Group("Task Configuration");
    type.Field("taskType", &TaskNodeData::taskType);
    type.Field("completionMode", &TaskNodeData::completionMode);
    type.Field("targetValue", &TaskNodeData::targetValue);
    type.Field("tolerance", &TaskNodeData::tolerance);

    type.Group("Dynamic Ports");
    // A new node starts with one failure port, named by DEFAULT_FAILURE_PORT, and without data
    // ports.
    type.Field("failurePortNames", &TaskNodeData::failurePortNames);
    type.Field("dataPortNames", &TaskNodeData::dataPortNames);

    type.Operation("IsValidForSceneLinking", &TaskNodeData::IsValidForSceneLinking);
}

void GateInput::Describe(Type<GateInput>& type) {
    type.Field("inputName", &GateInput::inputName);
    type.Field("weight", &GateInput::weight);
    type.Field("isRequired", &GateInput::isRequired);
}

void GateNodeData::Describe(Type<GateNodeData>& type) {
    type.Include<BaseNodeData>();
    type.Field("gateMode", &GateNodeData::gateMode);
    type.Field("requiredCount", &GateNodeData::requiredCount);
    type.Field("requiredScore", &GateNodeData::requiredScore);
    type.Field("gateInputs", &GateNodeData::gateInputs);
}

void CheckpointNodeData::Describe(Type<CheckpointNodeData>& type) {
    type.Include<BaseNodeData>();
    type.Field("checkpointName", &CheckpointNodeData::checkpointName);
    type.Field("autoSave", &CheckpointNodeData::autoSave);
    type.Field("maxRetries", &CheckpointNodeData::maxRetries);
}

void BranchOutput::Describe(Type<BranchOutput>& type) {
    type.Field("name", &BranchOutput::name);
    type.Field("operation", &BranchOutput::operation);
    type.Field("compareValue", &BranchOutput::compareValue);
    type.Field("weight", &BranchOutput::weight);
}

void BranchNodeData::Describe(Type<BranchNodeData>& type) {
    type.Include<BaseNodeData>();
    type.Field("dataKey", &BranchNodeData::dataKey);
    type.Field("conditionType", &BranchNodeData::conditionType);
    type.Field("branchOutputs", &BranchNodeData::branchOutputs);
}

void StartNodeData::Describe(Type<StartNodeData>& type) {
    type.Include<BaseNodeData>();
    type.Field("supportedMode", &StartNodeData::supportedMode);
}

void EndNodeData::Describe(Type<EndNodeData>& type) {
    type.Include<BaseNodeData>();
    type.Field("endType", &EndNodeData::endType);
    // ReachEnd in the sequence manager writes this text to the log when a run gets here.
    type.Field("endMessage", &EndNodeData::endMessage);
}

} // namespace ORV
