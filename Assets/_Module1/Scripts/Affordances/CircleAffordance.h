#pragma once

#include <vector>

#include "Assets/_Module1/Scripts/Affordances/AffordanceSegment.h"
#include "Engine/Graphics/LineRenderer.h"

namespace ORV::Module1::Affordances {

/// A ring to trace, in its object's X-Z plane. It brightens as a pen touches its segments, completes when
/// enough of them have been touched, and then fades.
class CircleAffordance final : public Engine::Component {
public:
    float radiusMeters = 0.0254f;
    int segmentCount = 24;
    float segmentColliderRadius = 0.003f;
    float coverageThreshold = 0.85f;
    Engine::Ref<Engine::LineRenderer> ringRenderer;
    int ringResolution = 96;
    float ringWidth = 0.003f;
    Engine::Color idleColor{0.35f, 0.55f, 1, 0.55f};
    Engine::Color completeColor{0.65f, 0.85f, 1, 1};
    float completionFadeSeconds = 0.6f;
    bool destroyOnComplete = false;
    Engine::Event<> onComplete;

    /// Starts afresh at this radius, with nothing touched.
    void Configure(float newRadiusMeters);
    void OnSegmentTouched(AffordanceSegment* segment);

    float RadiusMeters() const { return radiusMeters; }
    int SegmentCount() const { return segmentCount; }
    int TouchedCount() const { return touchedCount; }
    float Coverage() const;
    bool IsComplete() const { return complete; }

    void OnDrawGizmos(Engine::Gizmos& gizmos) const override;

    static void Describe(Engine::Type<CircleAffordance>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The most segments and line points that a ring makes; a larger count is cut to this, with a warning.
    static constexpr int kMostPoints = 4096;

    void Rebuild();
    int Capped(std::string_view field, int count) const;
    void DropSegments();
    bool AddSegment(int index, Engine::Vec3 position); ///< False once the world is full.
    void ShowCoverage() const;
    void Complete();

    std::vector<Engine::Ref<AffordanceSegment>> segments;
    int touchedCount = 0;
    bool complete = false;
    float fadeSeconds = 0;
};

} // namespace ORV::Module1::Affordances
