#pragma once

#include "Runtime/Reporting/LogCatcher.h"

/// The framework's log catcher.
class DebugCatcher final : public ORV::LogCatcher {
public:
    static void Describe(Engine::Type<DebugCatcher>& type) { type.Include<LogCatcher>(); }
};
