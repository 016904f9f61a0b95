#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Assets/_Module1/Scripts/Affordances/CircleAffordance.h"
#include "Assets/_Module1/Scripts/Affordances/TemplateSequence.h"
#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"

namespace ORV::Module1::Affordances {

/// Walks a sequence of circles: it lays one ring at a time, and the next when that one has been traced.
class TemplateController final : public Engine::Component {
public:
    std::shared_ptr<TemplateSequence> sequence;
    Engine::Ref<CircleAffordance> affordancePrefab;
    Engine::Ref<Drawing::DrawableSurface> targetSurface;
    float surfaceOffsetMeters = 0.002f;
    std::vector<Engine::Ref<Engine::SceneObject>> perStepAnchors;
    bool playOnStart = true;
    Engine::Event<int> onStepStarted;
    Engine::Event<int> onStepCompleted;
    Engine::Event<> onSequenceComplete;

    /// Starts from the first circle in any state. A ring that is still active is removed.
    void BeginSequence();

    /// -1 until it is begun, and the number of steps once it is done.
    int CurrentStep() const { return currentStep; }
    CircleAffordance* ActiveAffordance() const { return activeAffordance; }

    static void Describe(Engine::Type<TemplateController>& type);

private:
    void OnStart() override;

    void Advance(const CircleAffordance* traced);
    void StartStep(int index);
    void PlaceRing(const TemplateStep& step, const Engine::Pose& pose);
    std::optional<Engine::Pose> PoseOfStep(int index) const;

    int currentStep = -1;
    Engine::Ref<CircleAffordance> activeAffordance;
};

} // namespace ORV::Module1::Affordances
