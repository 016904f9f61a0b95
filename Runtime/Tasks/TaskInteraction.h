#pragma once

#include <string>

#include "Engine/Types/Type.h"

namespace ORV {

/// Something that a task expects the student to do, a number of times.
struct TaskInteraction {
    std::string interactionId;
    std::string displayName;
    int requiredCount = 1;
    int currentCount = 0;
    bool isOptional = false; ///< A note for designers: the task waits for it all the same.

    TaskInteraction() = default;
    TaskInteraction(std::string id, std::string name, int required = 1, bool optional = false)
        : interactionId(std::move(id)), displayName(std::move(name)), requiredCount(required), isOptional(optional) {}

    bool IsCompleted() const { return currentCount >= requiredCount; }

    static void Describe(Engine::Type<TaskInteraction>& type);
};

} // namespace ORV
