#pragma once

#include <string>
#include <vector>

#include "Assets/_Module1/Scripts/Drawing/InkColor.h"
#include "Engine/Types/Type.h"

namespace ORV::Module1::Affordances {

/// One circle to trace.
struct TemplateStep {
    std::string label;
    float radiusMeters = 0;
    Drawing::InkColor expectedInk = Drawing::InkColor::Black;

    static void Describe(Engine::Type<TemplateStep>& type);
};

/// The circles of one tracing task, in order.
struct TemplateSequence final : Engine::Asset {
    std::vector<TemplateStep> steps;

    static void Describe(Engine::Type<TemplateSequence>& type);
};

} // namespace ORV::Module1::Affordances
