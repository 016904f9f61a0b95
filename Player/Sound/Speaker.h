#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Engine/Audio/AudioSource.h"
#include "Player/AssetCache.h"

struct Mix_Chunk;

namespace Player {

/// Makes the world's audio sources heard. It only listens to them, so without an audio device nothing
/// changes but the silence.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Once a frame: starts the voices that are new, and cuts off those that were stopped.
    void Update();
    void SetPaused(bool paused) const;

private:
    /// A clip that cannot be decoded is logged, and has no samples.
    struct Decoded {
        explicit Decoded(const Engine::AudioClip& clip);

        std::shared_ptr<Mix_Chunk> samples;
    };

    struct Playing {
        Engine::AudioSource::Voice voice;
        int channel = -1; ///< Negative if it cannot be heard.
    };

    Playing Start(const Engine::AudioSource::Voice& voice, float volume);

    bool isOpen = false;
    AssetCache<Engine::AudioClip, Decoded> clips;
    std::map<std::uint64_t, Playing> playing;
};

} // namespace Player
