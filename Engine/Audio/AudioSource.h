#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays clips, each for its length in frame time, whether or not anything can be heard. It is silent
/// while it is off or inactive.
class AudioSource final : public Component {
public:
    /// One playing of one clip.
    struct Voice {
        std::uint64_t id = 0; ///< Unique in the process.
        std::shared_ptr<AudioClip> clip;
        float endTime = 0; ///< Unscaled; infinite for a loop.
        bool isOneShot = false;
    };

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    /// Plays `clip` from its start, in place of an earlier `Play`.
    void Play();

    /// The same, with `newClip` as its clip from now on.
    void PlayClip(std::shared_ptr<AudioClip> newClip);

    /// Plays a clip over whatever else is playing. Null plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
    void Stop() { voices.clear(); }
    bool IsPlaying() const;

    /// What is playing now, oldest first.
    std::vector<Voice> Voices() const;

    static void Describe(Type<AudioSource>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Begin(const std::shared_ptr<AudioClip>& sound, bool isOneShot);

    std::vector<Voice> voices;
};

} // namespace Engine
