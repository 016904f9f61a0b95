#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Types/TypeRegistry.h"

// The commands of the `orv` program.
namespace Player {

enum class ExitStatus { Success, StepFailed, BadInput };

struct PlayOptions {
    std::string content = "Assets";
    std::string data;
    std::string caFile;
    std::string script;
    bool headless = false;
    std::optional<std::uint64_t> seed;
};

/// Every component and asset of the engine, the framework and the module.
const Engine::TypeRegistry& AllTypes();

ExitStatus Play(const PlayOptions& options);
ExitStatus Check(const std::string& content);

/// Lists the types when `typeName` is empty.
ExitStatus Describe(const std::string& typeName);
ExitStatus NewAsset(const std::string& menu);

/// Writes each problem to standard error, on a line of its own: control characters show escaped.
ExitStatus Refuse(const Engine::Problems& problems);

} // namespace Player
