#pragma once

#include <string>

#include "Engine/Types/Type.h"

namespace ORV {

/// A run follows `Success`, `Failure`, `Retry` and `Any` (as a success), and never the others.
enum class ConnectionType { Normal, Success, Failure, Retry, Any, Timeout, Skip, Data };

/// Leads from its output node to its input node. The ports matter to authoring tools only.
struct GraphConnection {
    std::string outputNodeId;
    std::string inputNodeId;
    std::string outputPortName = "Success";
    std::string inputPortName = "Input";
    ConnectionType connectionType = ConnectionType::Success;

    GraphConnection() = default;
    GraphConnection(std::string output, std::string input, std::string outputPort, std::string inputPort,
                    ConnectionType connType = ConnectionType::Success);

    /// Whether it joins the same ports of the same nodes, whatever its type.
    bool IsEquivalentTo(const GraphConnection* other) const;

    static void Describe(Engine::Type<GraphConnection>& type);
};

} // namespace ORV
