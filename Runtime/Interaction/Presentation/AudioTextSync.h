#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/TextDisplay.h"

/// Plays narration clips in turn, and types each one's caption over the length of the clip.
class AudioTextSync final : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;
    std::vector<std::string> textForClips;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::TextDisplay> textDisplay;

    /// Ignored while the source is playing. The new caption cancels the last one's typing and clearing.
    void PlayClipWithText();
    void ClearText() { Engine::ShowText(textDisplay, ""); }

    static void Describe(Engine::Type<AudioTextSync>& type);

private:
    void Narrate(const std::shared_ptr<Engine::AudioClip>& clip, const std::string& caption);
    Engine::Routine TypeCaption(std::string caption, float seconds);

    int index = 0;
    Engine::RoutineHandle typing;
    Engine::RoutineHandle clearing;
};
