#pragma once

#include "Runtime/Reporting/SequenceCompletionData.h"

namespace ORV {

/// One finished attempt at a module of a course.
struct ModuleCompletionData {
    std::string moduleId;
    std::string moduleName;
    bool wasSuccessful = false;
    Engine::DateTime completionTime;
    float completionDuration = 0;                         ///< Not measured.
    std::shared_ptr<SequenceCompletionData> sequenceData; ///< May be null.
    Engine::OrderedMap<Engine::Value> moduleSpecificData;

    static void Describe(Engine::Type<ModuleCompletionData>& type);
};

} // namespace ORV
