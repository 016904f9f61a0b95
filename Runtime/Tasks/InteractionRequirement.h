#pragma once

#include <string>

#include "Engine/Types/Type.h"

namespace ORV {

/// A count towards a number of interactions. Unlike a `TaskInteraction`, an optional one is always satisfied.
struct InteractionRequirement {
    std::string interactionId;
    std::string displayName;
    int requiredCount = 1;
    int currentCount = 0;
    bool isOptional = false;

    InteractionRequirement() = default;

    /// The id stands in for an empty name.
    InteractionRequirement(const std::string& id, const std::string& name, int required, bool optional);

    bool IsSatisfied() const { return isOptional || currentCount >= requiredCount; }

    /// From 0 to 1.
    float GetProgress() const;
    void Reset() { currentCount = 0; }
    void Increment() { ++currentCount; }

    static void Describe(Engine::Type<InteractionRequirement>& type);
};

} // namespace ORV
