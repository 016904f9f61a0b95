#pragma once

#include "Runtime/Reporting/LogCatcher.h"

namespace ORV::Module1 {

/// The module's own log catcher, which can run beside the framework's.
class DebugCatcher final : public Engine::Singleton<DebugCatcher, LogCatcher> {
public:
    static void Describe(Engine::Type<DebugCatcher>& type) { type.Include<LogCatcher>(); }
};

} // namespace ORV::Module1
