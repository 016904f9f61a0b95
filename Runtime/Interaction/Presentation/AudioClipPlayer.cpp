/*
 * Plays clips from a list by index, through one audio source. PlayOnce remembers the indices it
 * was given and hands each new one to PlayClip.
 */
#include "Runtime/Interaction/Presentation/AudioClipPlayer.h"

using namespace Engine;

void AudioClipPlayer::PlayClip(int index) {
    if (!IsIndexOf(audioClips, index)) return LogWarning("Invalid index: {0}. No audio clip played.", index);
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->PlayClip(audioClips[index]);
}

void AudioClipPlayer::PlayOnce(int clip) {
    if (Contains(playedOnce, clip)) return;
    // Noted before playing, so an index is used up even if PlayClip rejects it or has no source.
    playedOnce.push_back(clip);
    PlayClip(clip);
}

void AudioClipPlayer::Describe(Type<AudioClipPlayer>& type) {
    type.Field("audioClips", &AudioClipPlayer::audioClips);
    type.Field("audioSource", &AudioClipPlayer::audioSource);
    type.Field("startupClip", &AudioClipPlayer::startupClip);
    type.Operation("PlayClip", &AudioClipPlayer::PlayClip);
    type.Operation("PlayOnce", &AudioClipPlayer::PlayOnce);
}

void AudioClipPlayer::OnStart() {
    // Goes past playedOnce, so PlayOnce can still play the same clip later if the list holds it.
    if (startupClip && audioSource) audioSource->PlayClip(startupClip);
}
