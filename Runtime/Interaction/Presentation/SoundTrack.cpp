/*
 * Checks the source every frame and starts a random clip from the list once nothing is playing.
 */
#include "Runtime/Interaction/Presentation/SoundTrack.h"

#include "Engine/Core/Random.h"

using namespace Engine;

void SoundTrack::Describe(Type<SoundTrack>& type) {
    type.Field("soundtrack", &SoundTrack::soundtrack);
    type.Field("audio", &SoundTrack::audio).Tooltip("If it plays by itself, its own clip comes first");
}

void SoundTrack::OnStart() {
    // A source that plays on awake is left alone here, or its own clip would be cut off.
    if (audio && !audio->playOnAwake) PlayRandomClip();
}

void SoundTrack::OnUpdate() {
    if (audio && !audio->IsPlaying()) PlayRandomClip();
}

// Callers must have checked `audio`. An empty list leaves the source silent.
void SoundTrack::PlayRandomClip() const {
    if (!soundtrack.empty()) audio->PlayClip(soundtrack[Random::Int(0, CountOf(soundtrack))]);
}
