#pragma once

#include "Runtime/Reporting/LogCatcher.h"

/// The framework's log catcher.
class DebugCatcher final : public Engine::Singleton<DebugCatcher, ORV::LogCatcher> {
public:
    static void Describe(Engine::Type<DebugCatcher>& type) { type.Include<LogCatcher>(); }
};
