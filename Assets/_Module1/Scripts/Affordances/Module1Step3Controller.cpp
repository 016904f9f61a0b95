/*
 * Leads from black tracing through a timed fold to silver tracing, with a phase that only moves
 * forward. The two controllers' completion events are its inputs: the first starts a routine that
 * ends by beginning the silver sequence, and the second closes the run. Each handler ignores a
 * completion that arrives outside its own phase.
 */
#include "Assets/_Module1/Scripts/Affordances/Module1Step3Controller.h"

namespace ORV::Module1::Affordances {

using namespace Engine;

void Module1Step3Controller::Describe(Type<Module1Step3Controller>& type) {
    using Self = Module1Step3Controller;
    type.Group("Phase controllers");
    type.Field("blackPhase", &Self::blackPhase);
    type.Field("silverPhase", &Self::silverPhase);
    type.Group("Fold");
    type.Field("plasticFold", &Self::plasticFold);
    type.Field("beforeFoldDelay", &Self::beforeFoldDelay).Tooltip("Seconds from the last black ring to the fold");
    type.Field("afterFoldDelay", &Self::afterFoldDelay).Tooltip("Seconds from the fold to the first silver ring");
    type.Field("foldAnimationSeconds", &Self::foldAnimationSeconds).Tooltip("Seconds that the fold is taken to last");
    type.Group("Sharpies (recolored at each phase boundary)");
    type.Field("sharpiePens", &Self::sharpiePens);
    type.Group("Phase events (wire these to SlidePlayer.Next via Inspector)");
    type.Field("onBlackPhaseStarted", &Self::onBlackPhaseStarted).Tooltip("Never raised: the scene begins that phase");
    type.Field("onBlackPhaseComplete", &Self::onBlackPhaseComplete);
    type.Field("onFoldStarted", &Self::onFoldStarted);
    type.Field("onFoldComplete", &Self::onFoldComplete);
    type.Field("onSilverPhaseStarted", &Self::onSilverPhaseStarted);
    type.Field("onSilverPhaseComplete", &Self::onSilverPhaseComplete);

    type.Property("CurrentPhase", &Self::CurrentPhase);
}

void Module1Step3Controller::OnCreate() {
    if (blackPhase) blackPhase->onSequenceComplete.Add(this, &Module1Step3Controller::HandleBlackComplete);
    if (silverPhase) silverPhase->onSequenceComplete.Add(this, &Module1Step3Controller::HandleSilverComplete);
}

void Module1Step3Controller::HandleBlackComplete() {
    // The black sequence can be begun again and finish again; this keeps a second finish from
    // starting a second fold routine.
    if (phase != Phase::Black) return;
    phase = Phase::Folding;
    onBlackPhaseComplete.Raise();
    StartRoutine(FoldAndBeginSilver());
}

void Module1Step3Controller::HandleSilverComplete() {
    if (phase != Phase::Silver) return;
    phase = Phase::Done;
    onSilverPhaseComplete.Raise();
}

Routine Module1Step3Controller::FoldAndBeginSilver() {
    // With the default delays the fold starts 0.6 seconds after the last black ring, counts as
    // complete at 1.2 and gives way to silver at 1.6.
    co_await Seconds(beforeFoldDelay);
    onFoldStarted.Raise();
    if (plasticFold) plasticFold->SetFolded(true);
    else LogWarning("[Module1Step3Controller] plasticFold not assigned; skipping fold animation.");

    // A fixed wait that does not ask the film whether it has finished, so the field has to match
    // the film's own timing. It also runs when no film is assigned.
    co_await Seconds(foldAnimationSeconds);
    onFoldComplete.Raise();

    co_await Seconds(afterFoldDelay);
    Drawing::SetInkOf(sharpiePens, Drawing::InkColor::Silver);
    // Must precede BeginSequence: a silver sequence without steps completes inside that call, and
    // HandleSilverComplete would ignore it if the phase were still Folding.
    phase = Phase::Silver;
    onSilverPhaseStarted.Raise();
    if (silverPhase) silverPhase->BeginSequence();
}

} // namespace ORV::Module1::Affordances
