#pragma once

#include "Engine/Audio/AudioSource.h"

/// Plays a clip at start, and others by their index. Each takes the place of the one before.
class AudioClipPlayer final : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> startupClip;

    void PlayClip(int index);

    /// Ignored for a clip that it has been asked for before.
    void PlayOnce(int clip);

    static void Describe(Engine::Type<AudioClipPlayer>& type);

private:
    void OnStart() override;

    std::vector<int> playedOnce;
};
