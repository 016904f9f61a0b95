#pragma once

#include <optional>
#include <string>

#include "Runtime/Tasks/ORVSequenceManager.h"

// What the debug tools share.
namespace ORV::Inspection {

/// The id of the first node that `task` is bound to.
std::optional<std::string> NodeOf(const ORVTask& task, const ORVSequenceManager& manager);

std::string GraphNameOf(const ORVSequenceManager& manager);

void LogFlagsOf(const ORVTask& task);
void LogObjectStateOf(const ORVTask& task);

} // namespace ORV::Inspection
