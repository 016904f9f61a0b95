#pragma once

#include <memory>

#include "Assets/_Module1/Scripts/SlideSequence.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextDisplay.h"

namespace ORV::Module1 {

/// The panel that narrates the procedure, one slide at a time. Every display, button and source is optional.
class Module1SlidePlayer final : public Engine::Component {
public:
    std::shared_ptr<SlideSequence> sequence;
    bool playOnStart = true;
    int initialIndex = 0;
    Engine::Ref<Engine::TextDisplay> titleLabel;
    Engine::Ref<Engine::TextDisplay> stepLabel;
    Engine::Ref<Engine::TextDisplay> narrationLabel;
    Engine::Ref<Engine::TextDisplay> helpLabel;
    Engine::Ref<Engine::Image> displayImage;
    Engine::Ref<Engine::SceneObject> displayImageRoot;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::AudioSource> audioSource;

    /// An index beyond either end shows the slide at that end.
    void Show(int wantedIndex);
    void Next();
    void Previous();
    void SetSequence(const std::shared_ptr<SlideSequence>& newSequence, int startIndex = 0);

    const std::shared_ptr<SlideSequence>& Sequence() const { return sequence; }

    /// -1 until a slide has been shown.
    int CurrentIndex() const { return index; }
    std::shared_ptr<Slide> Current() const { return sequence ? sequence->Get(index) : nullptr; }
    int Count() const { return sequence ? sequence->Count() : 0; }

    static void Describe(Engine::Type<Module1SlidePlayer>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Display(const Slide& slide) const;
    void Narrate(const Slide& slide) const;

    int index = -1;
    float autoAdvanceCountdown = 0;
};

} // namespace ORV::Module1
