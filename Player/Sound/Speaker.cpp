/*
 * Plays the voices of the world's audio sources on a fixed set of SDL_mixer channels. Each update
 * compares the voices the sources report now with those remembered in `playing`: new ones are
 * started, known ones get their volume refreshed, and vanished ones are halted if their time is
 * not up. When the audio device does not open, updates and pauses return at once.
 */
#include "Player/Sound/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "Engine/Scene/World.h"

namespace Player {
namespace {

using namespace Engine;

constexpr int kChannels = 32;

void SetVolume(int channel, float volume) {
    if (channel >= 0) Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

} // namespace

Speaker::Decoded::Decoded(const AudioClip& clip) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str())) samples.reset(chunk, Mix_FreeChunk);
    else LogWarning("The clip '{0}' cannot be played: {1}", clip.assetPath, std::string(SDL_GetError()));
}

Speaker::Speaker() : isOpen(Mix_OpenAudio(44'100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    if (isOpen) Mix_AllocateChannels(kChannels);
}

Speaker::~Speaker() {
    // The samples are released while the mixer is still open.
    clips = {};
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
}

void Speaker::Update() {
    if (!isOpen) return;
    std::map<std::uint64_t, Playing> continuing;
    for (const AudioSource* source : FindAll<AudioSource>()) {
        for (const AudioSource::Voice& voice : source->Voices()) {
            auto known = playing.find(voice.id);
            // Stored before the next voice is looked at, so that `Start` sees this channel as
            // taken.
            if (known == playing.end()) known = playing.emplace(voice.id, Start(voice, source->volume)).first;
            SetVolume(known->second.channel, source->volume);
            continuing.insert(*known);
        }
    }

    // One that has run its time rings out by itself: frames that catch up run ahead of the sound.
    for (const auto& [id, it] : playing) {
        // A looping voice ends at infinity, so its disappearance always counts as a stop.
        const bool wasStopped = !continuing.contains(id) && Time::Unscaled() < it.voice.endTime;
        if (wasStopped && it.channel >= 0) Mix_HaltChannel(it.channel);
    }
    playing = std::move(continuing);
    clips.Sweep();
}

void Speaker::SetPaused(bool paused) const {
    if (isOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Speaker::Playing Speaker::Start(const AudioSource::Voice& voice, float volume) {
    Mix_Chunk* samples = clips.Of(voice.clip).samples.get();
    for (int channel = 0; samples && channel < kChannels; ++channel) {
        const auto isOnIt = [&](const auto& entry) { return entry.second.channel == channel; };
        // A silent channel may still belong to a remembered voice. Sharing it would let that
        // voice's volume and halt reach the new sound.
        if (Mix_Playing(channel) != 0 || std::ranges::any_of(playing, isOnIt)) continue;
        SetVolume(channel, volume);
        return {voice, Mix_PlayChannel(channel, samples, std::isinf(voice.endTime) ? -1 : 0)};
    }
    // An unheard voice is remembered too, with channel -1, so it is not tried again every frame.
    return {voice};
}

} // namespace Player
