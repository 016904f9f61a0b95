#pragma once

#include "Engine/Audio/AudioSource.h"

/// Background music: starts a random clip whenever its source falls silent.
class SoundTrack final : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> soundtrack;
    Engine::Ref<Engine::AudioSource> audio;

    static void Describe(Engine::Type<SoundTrack>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    void PlayRandomClip() const;
};
