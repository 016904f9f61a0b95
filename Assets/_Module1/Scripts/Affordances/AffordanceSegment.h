#pragma once

#include "Engine/Scene/Component.h"

namespace ORV::Module1::Affordances {

class CircleAffordance;

/// One of the small trigger spheres along a tracing ring.
class AffordanceSegment final : public Engine::Component {
public:
    Engine::Ref<CircleAffordance> Owner;
    int Index = 0;

    /// Tells the owner, the first time only.
    void MarkTouched();
    bool IsTouched() const { return touched; }

    static void Describe(Engine::Type<AffordanceSegment>& type);

private:
    bool touched = false;
};

} // namespace ORV::Module1::Affordances
