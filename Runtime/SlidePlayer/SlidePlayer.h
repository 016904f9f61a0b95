#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/UI/TextDisplay.h"
#include "Runtime/SlidePlayer/Slide.h"

namespace ORV {

/// Shows slides on mesh surfaces, and reveals each one's text word by word while its narration plays.
class SlidePlayer final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> displayMeshRenderers;
    Engine::Ref<Engine::TextDisplay> dialogText;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<Slide>> slides;
    int materialIndex = 0;
    bool playOnAwake = false;
    bool loop = false;
    Engine::Event<> onAudioStart;
    Engine::Event<> onAudioEnd; ///< Not for a narration that this player cuts short.

    // These three step over empty entries.
    void PlayFromBeginning();
    void PlayNextSlide() { MoveBy(1); }
    void PlayPreviousSlide() { MoveBy(-1); }

    /// Next and previous go on from the slide that this shows.
    void PlaySlide(int index);
    void PlaySlideByName(const std::string& slideName);

    /// Clears the text and leaves the picture.
    void StopPlayback();

    /// -1 before the first slide.
    int GetCurrentSlideIndex() const { return currentSlideIndex; }
    int GetSlideCount() const { return Engine::CountOf(slides); }

    static void Describe(Engine::Type<SlidePlayer>& type);

private:
    void OnStart() override;

    void MoveBy(int step);
    void ShowImage(const std::shared_ptr<Engine::Texture>& image) const;
    Engine::Routine RevealWords(std::string text, float seconds);
    Engine::Routine MonitorAudio();
    Engine::Routine EndSilenceAfter(float seconds);
    Engine::Routine ContinueAfter(float seconds);

    int currentSlideIndex = -1;
    Engine::RoutineHandle reveal;
    Engine::RoutineHandle narration;
    Engine::RoutineHandle autoContinue;
};

} // namespace ORV
