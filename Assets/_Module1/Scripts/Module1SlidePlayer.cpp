/*
 * Start, both buttons, the countdown and a new sequence all reach a slide through Show. It settles
 * the index first, since Display and Current read it, then fills the panel, starts the voice and
 * winds the countdown. OnUpdate runs that countdown down only for slides that advance by duration,
 * and goes on through Next like a press of the button.
 */
#include "Assets/_Module1/Scripts/Module1SlidePlayer.h"

namespace ORV::Module1 {

using namespace Engine;

void Module1SlidePlayer::Show(int wantedIndex) {
    constexpr float kDefaultSeconds = 5;
    if (Count() == 0) return LogWarning("[Module1SlidePlayer] No sequence assigned on '{0}'.", Name());
    // With 4 slides, 9 becomes 3 and -2 becomes 0.
    index = Clamp(wantedIndex, 0, Count() - 1);
    const std::shared_ptr<Slide> slide = Current();
    // For a null entry the index has already moved, but the panel and the voice stay as they were.
    if (!slide) return;

    Display(*slide);
    Narrate(*slide);
    // Wound for every slide, though only those with Duration use it. An estimate of zero or less
    // gives 5 seconds, where it would otherwise turn the page on the next update.
    autoAdvanceCountdown = slide->durationEstimateSeconds > 0 ? slide->durationEstimateSeconds : kDefaultSeconds;
}

void Module1SlidePlayer::Next() {
    // Before the first slide the index is -1, so this shows slide 0. On the last slide, or without
    // a sequence, it does nothing.
    if (index + 1 < Count()) Show(index + 1);
}

void Module1SlidePlayer::Previous() {
    if (sequence && index > 0) Show(index - 1);
}

void Module1SlidePlayer::SetSequence(const std::shared_ptr<SlideSequence>& newSequence, int startIndex) {
    sequence = newSequence;
    Show(startIndex);
}

void Module1SlidePlayer::Describe(Type<Module1SlidePlayer>& type) {
    using Self = Module1SlidePlayer;
    type.Group("Sequence");
    type.Field("sequence", &Self::sequence);
    type.Field("playOnStart", &Self::playOnStart);
    type.Field("initialIndex", &Self::initialIndex).Tooltip("The slide shown at the start");
    type.Group("UI bindings");
    type.Field("titleLabel", &Self::titleLabel);
    type.Field("stepLabel", &Self::stepLabel);
    type.Field("narrationLabel", &Self::narrationLabel);
    type.Field("helpLabel", &Self::helpLabel);
    type.Field("displayImage", &Self::displayImage);
    type.Field("displayImageRoot", &Self::displayImageRoot).Tooltip("Shown only for a slide with a picture");
    type.Field("nextButton", &Self::nextButton);
    type.Field("previousButton", &Self::previousButton);
    type.Group("Audio (optional)");
    type.Field("audioSource", &Self::audioSource);

    type.Property("Sequence", &Self::Sequence);
    type.Property("CurrentIndex", &Self::CurrentIndex);
    type.Property("Current", &Self::Current);
    type.Property("Count", &Self::Count);
    type.Operation("Show", &Self::Show);
    type.Operation("Next", &Self::Next);
    type.Operation("Previous", &Self::Previous);
    type.Operation("SetSequence", &Self::SetSequence).Defaults(0);
}

void Module1SlidePlayer::OnCreate() {
    if (nextButton) nextButton->onClick.Add(this, &Module1SlidePlayer::Next);
    if (previousButton) previousButton->onClick.Add(this, &Module1SlidePlayer::Previous);
}

void Module1SlidePlayer::OnStart() {
    if (playOnStart) Show(initialIndex);
}

void Module1SlidePlayer::OnUpdate() {
    const std::shared_ptr<Slide> slide = Current();
    // Also ends here before the first slide, while the index is still -1.
    if (!slide || slide->advanceCondition != AdvanceCondition::Duration) return;
    autoAdvanceCountdown -= Time::Delta();
    // On the last slide Next does nothing, so the slide stays up while the countdown sinks further
    // below zero.
    if (autoAdvanceCountdown <= 0) Next();
}

void Module1SlidePlayer::Display(const Slide& slide) const {
    ShowText(titleLabel, slide.title);
    // The number is the slide's own and the total is the length of the list: stepNumber 3 among 8
    // slides reads "Step 3 / 8".
    ShowText(stepLabel, Format("Step {0} / {1}", slide.stepNumber, Count()));
    ShowText(narrationLabel, slide.narrationText);
    ShowText(helpLabel, slide.helpText);
    if (displayImage) displayImage->picture = slide.displayImage;
    if (displayImageRoot) displayImageRoot->SetActive(slide.displayImage != nullptr);
    if (nextButton) nextButton->interactable = index + 1 < Count();
    if (previousButton) previousButton->interactable = index > 0;
}

void Module1SlidePlayer::Narrate(const Slide& slide) const {
    if (!audioSource) return;
    // Stopped even when this slide has no clip, or the former slide's voice would talk on over it.
    audioSource->Stop();
    if (!slide.narrationClip) return;
    audioSource->clip = slide.narrationClip;
    audioSource->Play();
}

} // namespace ORV::Module1
