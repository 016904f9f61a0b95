#include "Runtime/SlidePlayer/Slide.h"

namespace ORV {

using namespace Engine;

void Slide::Describe(Type<Slide>& type) {
    type.Menu("ORV/Slide", "New Slide");
    type.Group("Visual");
    type.Field("image", &Slide::image).Tooltip("Without one the previous picture stays");
    type.Group("Audio");
    type.Field("audioClip", &Slide::audioClip).Tooltip("The narration; without one the slide lasts 5 seconds");
    type.Group("Text");
    type.Field("dialogText", &Slide::dialogText).Multiline();
    type.Group("Playback");
    type.Field("autoContinue", &Slide::autoContinue).Tooltip("Advance to the next slide when this one is done");
}

} // namespace ORV
