/*
 * Steps a panel through four slides and checks its label, picture, sound and buttons. The first
 * slide waits for a click and the other three are timed, so the tests turn slides both by the
 * buttons and by letting the clock run.
 */
#include "Assets/_Module1/Scripts/Module1SlidePlayer.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV::Module1;

class Module1SlidePlayerTest : public WorldTest {
protected:
    Module1SlidePlayerTest() {
        LoadScene(R"([{"name": "Next", "components": [{"type": "Button"}]}, {"name": "Picture"},
          {"name": "Back", "components": [{"type": "Button"}]},
          {"name": "Panel", "components": [{"type": "TextDisplay"}, {"type": "AudioSource"},
            {"type": "Module1SlidePlayer", "stepLabel": "Panel", "audioSource": "Panel", "displayImageRoot": "Picture",
             "nextButton": "Next", "previousButton": "Back", "sequence": {"slides": [{"stepNumber": 1},
               {"stepNumber": 7, "advanceCondition": "Duration"},
               {"stepNumber": 8, "advanceCondition": "Duration", "durationEstimateSeconds": 1},
               {"stepNumber": 9, "advanceCondition": "Duration", "durationEstimateSeconds": 1}]}}]}])");
    }

    Module1SlidePlayer& Panel() { return At<Module1SlidePlayer>("Panel"); }
};

TEST_F(Module1SlidePlayerTest, TheButtonsTurnSlidesWithTheirPicturesAndNarration) {
    Slide& second = *Panel().sequence->Get(1);
    second.displayImage = std::make_shared<Texture>(1, 1, Color{});
    second.narrationClip = std::make_shared<AudioClip>("", 10);
    const auto shown = [&] {
        return std::tuple(Panel().stepLabel->text, At("Picture").IsActive(), Panel().audioSource->IsPlaying(),
                          Panel().previousButton->interactable);
    };
    Step();
    Panel().nextButton->Click();
    // The label sets the slide's own stepNumber against the number of slides, which is how 7 comes
    // to stand before 4.
    EXPECT_THAT(shown(), FieldsAre("Step 7 / 4", true, true, true));
    Panel().previousButton->Click();
    EXPECT_THAT(shown(), FieldsAre("Step 1 / 4", false, false, false));
}

TEST_F(Module1SlidePlayerTest, OnlyTimedSlidesMoveOnAndTheLastStays) {
    Advance(6);
    Panel().Next();
    // The slide at index 1 gives no duration: it is still there at 4.9 seconds and gone at 5.1.
    // The next leaves after its 1 second, and the last stays though its time runs out.
    for (auto [seconds, index] : {std::pair{4.9f, 1}, {0.2f, 2}, {1.0f, 3}, {3.0f, 3}}) {
        Advance(seconds);
        EXPECT_EQ(Panel().CurrentIndex(), index);
    }
    EXPECT_FALSE(Panel().nextButton->interactable);
}

TEST_F(Module1SlidePlayerTest, AWildIndexIsClampedAndAnEmptySequenceOnlyWarns) {
    Panel().Show(10);
    // Four slides make 3 the highest index, so 10 became 3, and the empty sequence leaves that
    // index as it was.
    Panel().SetSequence(std::make_shared<SlideSequence>());
    EXPECT_EQ(Panel().CurrentIndex(), 3);
    EXPECT_THAT(Warnings(), ElementsAre("[Module1SlidePlayer] No sequence assigned on 'Panel'."));
}

} // namespace
} // namespace Tests
