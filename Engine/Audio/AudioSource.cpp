/*
 * Keeps a list of voices, each with the unscaled time at which it ends, so what is playing follows
 * from the clock alone. Play, PlayClip and PlayOneShot lead to Begin, which adds a voice. Ended
 * voices stay listed until a later call drops them, so IsPlaying and Voices test the end times
 * themselves.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

bool HasEnded(const AudioSource::Voice& voice) { return Time::Unscaled() >= voice.endTime; }

} // namespace

void AudioSource::Play() {
    // One-shots are kept. The earlier voice goes even when Begin then adds nothing, as with a null
    // clip.
    std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
    Begin(clip, false);
}

void AudioSource::PlayClip(std::shared_ptr<AudioClip> newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) { Begin(shot, true); }

bool AudioSource::IsPlaying() const { return !std::ranges::all_of(voices, HasEnded); }

std::vector<AudioSource::Voice> AudioSource::Voices() const {
    std::vector<Voice> playing = voices;
    std::erase_if(playing, HasEnded);
    return playing;
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip).Tooltip("A WAV or Ogg Vorbis file");
    type.Field("volume", &AudioSource::volume).Range(0, 1);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnAwake", &AudioSource::playOnAwake).Tooltip("Play whenever it is switched on");
    type.Property("IsPlaying", &AudioSource::IsPlaying);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayClip", &AudioSource::PlayClip);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Begin(const std::shared_ptr<AudioClip>& sound, bool isOneShot) {
    static std::uint64_t lastId = 0;
    if (!sound || !IsActiveAndEnabled()) return;
    std::erase_if(voices, HasEnded);
    // An infinite end time is never reached, so a loop lasts until Play or Stop removes it. A clip
    // of 2 seconds begun at 10 ends at 12.
    const float length = loop && !isOneShot ? std::numeric_limits<float>::infinity() : sound->Length();
    voices.push_back({++lastId, sound, Time::Unscaled() + length, isOneShot});
}

} // namespace Engine
