/*
 * Describes slides and their sequence to the engine's type system, giving each field its name and
 * hint. The slide player reads these values as they stand, so the hints on length and numbering
 * are advice to the author of a sequence and nothing here enforces them.
 */
#include "Assets/_Module1/Scripts/SlideSequence.h"

namespace ORV::Module1 {

using namespace Engine;

void Slide::Describe(Type<Slide>& type) {
    type.Field("slideId", &Slide::slideId).Tooltip("Its stable id in the storyboard, such as s001");
    // Independent of the slide's place in the list, which Get counts from 0.
    type.Field("stepNumber", &Slide::stepNumber).Tooltip("Shown on the panel; counted from 1");
    type.Field("title", &Slide::title);
    type.Field("narrationText", &Slide::narrationText).Multiline().Tooltip("The voice-over: 30 to 60 words");
    type.Field("helpText", &Slide::helpText).Multiline().Tooltip("What to do: at most 25 words, in the imperative");
    type.Field("displayImage", &Slide::displayImage).Tooltip("None for a conceptual aside");
    // At that pace 60 words take 24 seconds and 30 take 12. Left at 0, the player falls back on
    // its own default.
    type.Field("durationEstimateSeconds", &Slide::durationEstimateSeconds).Tooltip("At about 150 words a minute");
    type.Field("advanceCondition", &Slide::advanceCondition).Tooltip("With Duration it also moves on by itself");
    type.Field("narrationClip", &Slide::narrationClip);
    type.Field("sourceStoryboardFrameIds", &Slide::sourceStoryboardFrameIds).Tooltip("The frames that it cites");
    type.Field("sourceSmeEvidence", &Slide::sourceSmeEvidence).Tooltip("The expert's remarks that it cites");
}

void SlideSequence::Describe(Type<SlideSequence>& type) {
    type.Menu("ORV/Slide Sequence", "NewSlideSequence");
    type.Field("sequenceId", &SlideSequence::sequenceId).Tooltip("Such as mod-1-repair-plies");
    type.Field("taskSlug", &SlideSequence::taskSlug).Tooltip("Such as mod-1");
    type.Field("title", &SlideSequence::title);
    type.Field("description", &SlideSequence::description).Multiline();
    // The order here is the order of showing.
    type.Field("slides", &SlideSequence::slides);

    type.Property("Count", &SlideSequence::Count);
    type.Operation("Get", &SlideSequence::Get);
}

} // namespace ORV::Module1
