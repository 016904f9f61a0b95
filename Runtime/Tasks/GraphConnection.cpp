/*
 * Builds the links between graph nodes, compares them and registers their fields by name.
 */
#include "Runtime/Tasks/GraphConnection.h"

namespace ORV {

GraphConnection::GraphConnection(std::string output, std::string input, std::string outputPort, std::string inputPort,
                                 ConnectionType connType)
    : outputNodeId(std::move(output)), inputNodeId(std::move(input)), outputPortName(std::move(outputPort)),
      inputPortName(std::move(inputPort)), connectionType(connType) {}

// A null other is not equivalent, and testing it first keeps the later reads from using it. A
// Success and a Retry link between the same ports do count as equivalent, while a difference in
// one port name is enough to tell two links apart.
bool GraphConnection::IsEquivalentTo(const GraphConnection* other) const {
    return other && outputNodeId == other->outputNodeId && inputNodeId == other->inputNodeId &&
           outputPortName == other->outputPortName && inputPortName == other->inputPortName;
}

void GraphConnection::Describe(Engine::Type<GraphConnection>& type) {
    type.Field("outputNodeId", &GraphConnection::outputNodeId);
    type.Field("inputNodeId", &GraphConnection::inputNodeId);
    type.Field("outputPortName", &GraphConnection::outputPortName);
    type.Field("inputPortName", &GraphConnection::inputPortName);
    type.Field("connectionType", &GraphConnection::connectionType);
}

} // namespace ORV
