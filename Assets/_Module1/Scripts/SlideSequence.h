#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Lists.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Types/Type.h"

namespace ORV::Module1 {

enum class AdvanceCondition { UserInput, Duration };

/// One page of the module's narration.
struct Slide {
    std::string slideId;
    int stepNumber = 0;
    std::string title;
    std::string narrationText;
    std::string helpText;
    std::shared_ptr<Engine::Texture> displayImage;
    float durationEstimateSeconds = 0;
    AdvanceCondition advanceCondition = AdvanceCondition::UserInput;
    std::shared_ptr<Engine::AudioClip> narrationClip;
    std::vector<std::string> sourceStoryboardFrameIds;
    std::vector<std::string> sourceSmeEvidence;

    static void Describe(Engine::Type<Slide>& type);
};

/// The slides of one procedure, in the order in which they are shown.
struct SlideSequence final : Engine::Asset {
    std::string sequenceId;
    std::string taskSlug;
    std::string title;
    std::string description;
    std::vector<std::shared_ptr<Slide>> slides;

    int Count() const { return Engine::CountOf(slides); }

    /// Null when there is none.
    std::shared_ptr<Slide> Get(int index) const { return Engine::EntryAt(slides, index); }

    static void Describe(Engine::Type<SlideSequence>& type);
};

} // namespace ORV::Module1
