#pragma once

#include <vector>

#include "Assets/_Module1/Scripts/Affordances/TemplateController.h"
#include "Assets/_Module1/Scripts/Drawing/PlasticFilmFold.h"
#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"

namespace ORV::Module1::Affordances {

/// Runs the tracing without tasks: once the black rings are done it folds the film, turns the pens silver and
/// begins the silver rings. Each phase happens once. The black rings are begun by the scene.
class Module1Step3Controller final : public Engine::Component {
public:
    enum class Phase { Black, Folding, Silver, Done };

    Engine::Ref<TemplateController> blackPhase;
    Engine::Ref<TemplateController> silverPhase;
    Engine::Ref<Drawing::PlasticFilmFold> plasticFold;
    float beforeFoldDelay = 0.6f;
    float afterFoldDelay = 0.4f;
    float foldAnimationSeconds = 0.6f;
    std::vector<Engine::Ref<Drawing::SharpiePen>> sharpiePens;
    Engine::Event<> onBlackPhaseStarted;
    Engine::Event<> onBlackPhaseComplete;
    Engine::Event<> onFoldStarted;
    Engine::Event<> onFoldComplete;
    Engine::Event<> onSilverPhaseStarted;
    Engine::Event<> onSilverPhaseComplete;

    Phase CurrentPhase() const { return phase; }

    static void Describe(Engine::Type<Module1Step3Controller>& type);

private:
    void OnCreate() override;

    void HandleBlackComplete();
    void HandleSilverComplete();
    Engine::Routine FoldAndBeginSilver();

    Phase phase = Phase::Black;
};

} // namespace ORV::Module1::Affordances
